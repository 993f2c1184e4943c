#include "sims/single_slit/single_slit_window.h"

#include <functional>

#include "app/main_menu.h"
#include "sims/diffraction/diffraction_readout.h"
#include "sims/diffraction/diffraction_window.h"
#include "sims/single_slit/single_slit_model.h"

using diffraction::PlaceButton;
using diffraction::PlaceEdit;
using diffraction::PlaceLabel;
using diffraction::PlaceSpinner;

TPerithlasi1::TPerithlasi1()
{
    SetCaption("Περίθλαση από απλή σχισμή");
    SetColor(kit::kNavy);
    SetFont(kit::Font{"MS Sans Serif", 11, false, kit::kWindowText});
    SetDesignedBounds(267, 109, 698, 513);

    Edit1 = Make<kit::Edit>();
    Edit2 = Make<kit::Edit>();
    Edit3 = Make<kit::Edit>();
    Edit4 = Make<kit::Edit>();
    PlaceEdit(Edit1, 88, 120, "6", "Πλάτος της σχισμής", 0);
    PlaceEdit(Edit2, 88, 48, "4", "Μήκος κύματος της ακτινοβολίας", 1);
    PlaceEdit(Edit3, 88, 208, "-60", "Ελάχιστη γωνία περίθλασης", 2);
    PlaceEdit(Edit4, 88, 240, "60", "Μέγιστη γωνία περίθλασης", 3);

    Label1 = Make<kit::Label>();
    Label2 = Make<kit::Label>();
    Label3 = Make<kit::Label>();
    Label4 = Make<kit::Label>();
    Label5 = Make<kit::Label>();
    PlaceLabel(Label1, 56, 120, 21, "d =");
    PlaceLabel(Label2, 56, 48, 21, "λ =");
    PlaceLabel(Label3, 48, 208, 34, "min =");
    PlaceLabel(Label4, 48, 240, 38, "max =");
    PlaceLabel(Label5, 16, 224, 8, "θ");

    Button1 = Make<kit::Button>();
    PlaceButton(Button1, 40, 328, "Νέος Υπολογισμός", 4);
    Button1->OnClick = std::bind_front(&TPerithlasi1::Button1Click, this);

    Label6 = Make<kit::Label>();
    PlaceLabel(Label6, 32, 16, 191, "Μήκος κύματος ακτινοβολίας");

    Button2 = Make<kit::Button>();
    PlaceButton(Button2, 40, 392, "ΕΞΟΔΟΣ", 5);
    Button2->OnClick = std::bind_front(&TPerithlasi1::Button2Click, this);

    UpDown1 = Make<kit::Spinner>();
    UpDown2 = Make<kit::Spinner>();
    UpDown3 = Make<kit::Spinner>();
    UpDown4 = Make<kit::Spinner>();
    PlaceSpinner(UpDown1, 209, 120, Edit1, 1, 20, 6, 6);
    PlaceSpinner(UpDown2, 209, 48, Edit2, 1, 20, 4, 7);
    PlaceSpinner(UpDown3, 209, 208, Edit3, -90, -1, -60, 8);
    PlaceSpinner(UpDown4, 209, 240, Edit4, 1, 90, 60, 9);

    StatusBar1 = Make<kit::StatusBar>();
    StatusBar1->SetPanelText(kCreditText);

    Label7 = Make<kit::Label>();
    Label8 = Make<kit::Label>();
    PlaceLabel(Label7, 40, 88, 184, "Πλάτος σχισμής περίθλασης");
    PlaceLabel(Label8, 88, 176, 124, "Περιοχή σχεδίασης");

    Chart = Make<ChartExport>(ChartSource{
        .describe = [this] { return diffraction::DescribePlot(drawn_, fileStem_); },
        .drawAgain = [this] { Button1Click(); },
        .surfaceToo = true,
    });

    OnClose = std::bind_front(&TPerithlasi1::FormClose, this);
    OnPaint = std::bind_front(&TPerithlasi1::Button1Click, this);
    OnResize = std::bind_front(&TPerithlasi1::Button1Click, this);
    ApplyTabOrder();
    Readout = Make<ChartReadout>(diffraction::PlotReadoutSource(&drawn_));
}

void TPerithlasi1::Button1Click()
{
    const ReadoutPassScope readoutPass(Readout);
    diffraction::RunPlotPass({
        .form = this,
        .exitButton = Button2,
        .statusBar = StatusBar1,
        .minAngleEdit = Edit3,
        .maxAngleEdit = Edit4,
        .angleAxisTitle = "θ σε μοίρες",
        .readSlits =
            [this] {
                const InputField slitWidthField{Edit1, "Το d", false, true};
                const float slitWidth = ReadInput(slitWidthField);
                const float wavelength = ReadInput({Edit2, "Το λ", false, true});
                diffraction::RequireComputable(slitWidthField, slitWidth, wavelength);
                fileStem_ = "single_slit_lambda" + RoundTripText(wavelength, false) + "_d" +
                            RoundTripText(slitWidth, false);
                return diffraction::PatternOfRange([slitWidth, wavelength](diffraction::AngleRange range) {
                    return single_slit::ComputePattern(range, slitWidth, wavelength);
                });
            },
        .drawn = &drawn_,
        .report = &inputReport_,
    });
}

void TPerithlasi1::Button2Click() { Close(); }

void TPerithlasi1::FormClose(kit::CloseAction&) { EnableMenuButtons(); }
