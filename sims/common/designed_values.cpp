/*
 * Remembers a form's editable values when the command is added and puts them back when it is
 * chosen. Take sorts the controls by type into three lists; the command holds that snapshot, hands
 * it to Restore and then runs the window's pass, which so reads the restored values. The controls
 * must have their starting values before the command is added.
 */
#include "sims/common/designed_values.h"

#include <memory>
#include <string>
#include <vector>

#include <QKeySequence>

#include "export/chart_export.h"
#include "platform/forms.h"
#include "platform/translation.h"

namespace {

struct DesignedValues {
    std::vector<std::pair<kit::RadioButton*, bool>> choices;
    std::vector<std::pair<kit::Spinner*, int>> spinners;
    std::vector<std::pair<kit::Edit*, std::string>> fields;
};

DesignedValues Take(const kit::Form& form)
{
    DesignedValues values;
    for (kit::Control* control : form.Controls()) {
        // A read-only edit matches none of the three branches and is left out, as nobody types
        // into it.
        if (auto* choice = dynamic_cast<kit::RadioButton*>(control))
            values.choices.emplace_back(choice, choice->Checked());
        else if (auto* spinner = dynamic_cast<kit::Spinner*>(control))
            values.spinners.emplace_back(spinner, spinner->Position());
        else if (auto* field = dynamic_cast<kit::Edit*>(control); field && !field->ReadOnly())
            values.fields.emplace_back(field, field->Text());
    }
    return values;
}

// Choices first, as a window may set its fields on one; the fields last, as a
// spinner writes its position into its field.
void Restore(const DesignedValues& values)
{
    // Nothing is unchecked here: clearing the other choices is left to their group.
    for (const auto& [choice, checked] : values.choices)
        if (checked && !choice->Checked())
            choice->SetChecked(true);
    for (const auto& [spinner, position] : values.spinners)
        spinner->SetPosition(position);
    for (const auto& [field, text] : values.fields)
        field->SetText(text);
}

} // namespace

void AddDesignedValuesCommand(kit::Form& form, ChartExport& chart, std::function<void()> pass)
{
    // Copies of the command share this one snapshot. It holds plain pointers, so the controls must
    // outlive the command.
    auto values = std::make_shared<const DesignedValues>(Take(form));
    chart.StartCommandGroup();
    chart.AddCommand(kit::QTr("DesignedValues", "Αρχικές τιμές"), QKeySequence(), [values, pass = std::move(pass)] {
        Restore(*values);
        pass();
    });
}
