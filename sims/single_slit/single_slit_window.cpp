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
    SetColor(clNavy);
    SetFont(TFont{"MS Sans Serif", 11, false, clWindowText});
    SetDesignedBounds(267, 109, 698, 513);

    Edit1 = Make<TEdit>();
    Edit2 = Make<TEdit>();
    Edit3 = Make<TEdit>();
    Edit4 = Make<TEdit>();
    PlaceEdit(Edit1, 88, 120, "6", "Πλάτος της σχισμής", 0);
    PlaceEdit(Edit2, 88, 48, "4", "Μήκος κύματος της ακτινοβολίας", 1);
    PlaceEdit(Edit3, 88, 208, "-60", "Ελάχιστη γωνία περίθλασης", 2);
    PlaceEdit(Edit4, 88, 240, "60", "Μέγιστη γωνία περίθλασης", 3);

    Label1 = Make<TLabel>();
    Label2 = Make<TLabel>();
    Label3 = Make<TLabel>();
    Label4 = Make<TLabel>();
    Label5 = Make<TLabel>();
    PlaceLabel(Label1, 56, 120, 21, "d =");
    PlaceLabel(Label2, 56, 48, 21, "λ =");
    PlaceLabel(Label3, 48, 208, 34, "min =");
    PlaceLabel(Label4, 48, 240, 38, "max =");
    PlaceLabel(Label5, 16, 224, 8, "θ");

    Button1 = Make<TButton>();
    PlaceButton(Button1, 40, 328, "Νέος Υπολογισμός", 4);
    Button1->OnClick = std::bind_front(&TPerithlasi1::Button1Click, this);

    Label6 = Make<TLabel>();
    PlaceLabel(Label6, 32, 16, 191, "Μήκος κύματος ακτινοβολίας");

    Button2 = Make<TButton>();
    PlaceButton(Button2, 40, 392, "ΕΞΟΔΟΣ", 5);
    Button2->OnClick = std::bind_front(&TPerithlasi1::Button2Click, this);

    UpDown1 = Make<TUpDown>();
    UpDown2 = Make<TUpDown>();
    UpDown3 = Make<TUpDown>();
    UpDown4 = Make<TUpDown>();
    PlaceSpinner(UpDown1, 209, 120, Edit1, 1, 20, 6, 6);
    PlaceSpinner(UpDown2, 209, 48, Edit2, 1, 20, 4, 7);
    PlaceSpinner(UpDown3, 209, 208, Edit3, -90, -1, -60, 8);
    PlaceSpinner(UpDown4, 209, 240, Edit4, 1, 90, 60, 9);

    StatusBar1 = Make<TStatusBar>();
    StatusBar1->SetPanelText(kCreditText);

    Label7 = Make<TLabel>();
    Label8 = Make<TLabel>();
    PlaceLabel(Label7, 40, 88, 184, "Πλάτος σχισμής περίθλασης");
    PlaceLabel(Label8, 88, 176, 124, "Περιοχή σχεδίασης");

    Chart = Make<ChartExport>(ChartSource{
        .describe = [this] { return diffraction::DescribePlot(drawn_, fileStem_); },
        .drawAgain = [this] { Button1Click(this); },
        .surfaceToo = true,
    });

    OnClose = std::bind_front(&TPerithlasi1::FormClose, this);
    OnPaint = std::bind_front(&TPerithlasi1::Button1Click, this);
    OnResize = std::bind_front(&TPerithlasi1::Button1Click, this);
    ApplyTabOrder();
    Readout = Make<ChartReadout>(diffraction::PlotReadoutSource(&drawn_));
}

void TPerithlasi1::Button1Click(TObject*)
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

void TPerithlasi1::Button2Click(TObject*) { Close(); }

void TPerithlasi1::FormClose(TObject*, TCloseAction&) { EnableMenuButtons(); }
