#include "sims/double_slit/double_slit_window.h"

#include <functional>

#include "app/main_menu.h"
#include "sims/diffraction/diffraction_readout.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/double_slit/double_slit_model.h"

using diffraction::PlaceButton;
using diffraction::PlaceEdit;
using diffraction::PlaceLabel;
using diffraction::PlaceSpinner;

TPerithlasi2::TPerithlasi2()
{
    SetCaption("Περίθλαση από διπλή σχισμή");
    SetColor(kit::kNavy);
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    SetDesignedBounds(267, 131, 698, 512);

    Edit1 = Make<kit::Edit>();
    Edit2 = Make<kit::Edit>();
    Edit3 = Make<kit::Edit>();
    Edit4 = Make<kit::Edit>();
    PlaceEdit(Edit1, 88, 120, "5", "Πλάτος της σχισμής", 0);
    PlaceEdit(Edit2, 88, 48, "3", "μήκος κύματος της ακτινοβολίας", 1);
    PlaceEdit(Edit3, 88, 280, "-80", "Ελάχιστη γωνία περίθλασης", 2);
    PlaceEdit(Edit4, 88, 312, "80", "Μέγιστη γωνία περίθλασης", 3);

    Button1 = Make<kit::Button>();
    Button2 = Make<kit::Button>();
    PlaceButton(Button1, 48, 376, "Νέος Υπολογισμός", 4);
    PlaceButton(Button2, 48, 432, "ΕΞΟΔΟΣ", 5);
    Button1->OnClick = std::bind_front(&TPerithlasi2::Button1Click, this);
    Button2->OnClick = std::bind_front(&TPerithlasi2::Button2Click, this);

    Label1 = Make<kit::Label>();
    Label2 = Make<kit::Label>();
    Label3 = Make<kit::Label>();
    Label4 = Make<kit::Label>();
    Label5 = Make<kit::Label>();
    PlaceLabel(Label1, 48, 192, 24, "D =");
    PlaceLabel(Label2, 56, 48, 21, "λ =");
    PlaceLabel(Label3, 40, 280, 34, "min =");
    PlaceLabel(Label4, 40, 312, 38, "max =");
    PlaceLabel(Label5, 16, 299, 14, "θ°");

    Edit5 = Make<kit::Edit>();
    PlaceEdit(Edit5, 88, 192, "10", "Απόσταση μεταξύ 2 σχισμών", 6);

    Label6 = Make<kit::Label>();
    PlaceLabel(Label6, 56, 120, 21, "d =");

    UpDown1 = Make<kit::Spinner>();
    UpDown2 = Make<kit::Spinner>();
    UpDown3 = Make<kit::Spinner>();
    UpDown4 = Make<kit::Spinner>();
    UpDown5 = Make<kit::Spinner>();
    PlaceSpinner(UpDown1, 209, 120, Edit1, 1, 20, 5, 7);
    PlaceSpinner(UpDown2, 209, 48, Edit2, 1, 20, 3, 8);
    PlaceSpinner(UpDown3, 209, 192, Edit5, 0, 20, 10, 9);
    PlaceSpinner(UpDown4, 209, 280, Edit3, -90, -1, -80, 10);
    PlaceSpinner(UpDown5, 209, 312, Edit4, 1, 90, 80, 11);

    StatusBar1 = Make<kit::StatusBar>();
    StatusBar1->SetPanelText(kCreditText);

    Label7 = Make<kit::Label>();
    Label8 = Make<kit::Label>();
    Label9 = Make<kit::Label>();
    Label10 = Make<kit::Label>();
    PlaceLabel(Label7, 32, 96, 184, "Πλάτος σχισμής περίθλασης");
    PlaceLabel(Label8, 32, 24, 191, "Μήκος κύματος ακτινοβολίας");
    PlaceLabel(Label9, 88, 168, 127, "Απόσταση σχισμών");
    PlaceLabel(Label10, 88, 248, 124, "Περιοχή σχεδίασης");

    Chart = Make<ChartExport>(ChartSource{
        .describe = [this] { return diffraction::DescribePlot(drawn_, fileStem_); },
        .drawAgain = [this] { Button1Click(); },
        .surfaceToo = true,
    });

    OnClose = std::bind_front(&TPerithlasi2::FormClose, this);
    OnPaint = std::bind_front(&TPerithlasi2::Button1Click, this);
    OnResize = std::bind_front(&TPerithlasi2::Button1Click, this);
    ApplyTabOrder();
    Readout = Make<ChartReadout>(diffraction::PlotReadoutSource(&drawn_));
}

void TPerithlasi2::Button2Click() { Close(); }

void TPerithlasi2::Button1Click()
{
    const ReadoutPassScope readoutPass(Readout);
    diffraction::RunPlotPass({
        .form = this,
        .exitButton = Button2,
        .statusBar = StatusBar1,
        .minAngleEdit = Edit3,
        .maxAngleEdit = Edit4,
        .angleAxisTitle = "θ (σε μοίρες)",
        .readSlits =
            [this] {
                const InputField widthField{Edit1, "Το d", false, true};
                const InputField separationField{Edit5, "Το D"};
                double_slit::Slits slits;
                slits.width = ReadInput(widthField);
                slits.separation = ReadInput(separationField);
                slits.wavelength = ReadInput({Edit2, "Το λ", false, true});
                diffraction::RequireComputable(widthField, slits.width, slits.wavelength);
                diffraction::RequireComputable(separationField, slits.separation, slits.wavelength);
                fileStem_ = "double_slit_lambda" + RoundTripText(slits.wavelength, false) + "_d" +
                            RoundTripText(slits.width, false) + "_D" + RoundTripText(slits.separation, false);
                return diffraction::PatternOfRange([slits](diffraction::AngleRange range) {
                    return double_slit::ComputePattern(range, slits);
                });
            },
        .drawn = &drawn_,
        .report = &inputReport_,
    });
}

void TPerithlasi2::FormClose(kit::CloseAction&) { EnableMenuButtons(); }
