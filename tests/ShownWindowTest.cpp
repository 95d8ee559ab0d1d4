// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Labels in a shown window, where users see them: what Qt paints for a
// repaint of one label, and what showing the demo window paints.
#include "LabelControl.h"
#include "PaintHelpers.h"
#include "Unit1.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace lp;
using namespace lp::test;

namespace {

// A window that counts its own paint events.
class TCountingWindow : public QWidget {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

class ShownWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterDemoClasses(); }

    // Every windowless control of the demo window, its widget moved into
    // Window at the same size.
    std::vector<TGraphicControl*> DemoLabelsInWindow()
    {
        std::vector<TGraphicControl*> Labels;
        for (int I = 0; I < Form->ComponentCount(); ++I) {
            auto* Control = dynamic_cast<TGraphicControl*>(Form->Components(I));
            if (!Control || Control->Width() <= 0 || Control->Height() <= 0)
                continue;
            Control->Handle()->setParent(Window.get());
            Control->Handle()->move(4, 4);
            Control->Handle()->show();
            Labels.push_back(Control);
        }
        return Labels;
    }

    TComponent Owner{nullptr};
    TForm1* Form = new TForm1(&Owner);
    std::unique_ptr<TCountingWindow> Window = std::make_unique<TCountingWindow>();
};

}  // namespace

// An opaque label paints every pixel of its rectangle, so Qt is told it
// does and paints nothing of the parent under a repaint of the label; a
// transparent one blends over its parent, which is painted first.
TEST_F(ShownWindowTest, RepaintingAnOpaqueLabelPaintsNothingOfItsParent)
{
    const std::vector<TGraphicControl*> Labels = DemoLabelsInWindow();
    ASSERT_FALSE(Labels.empty());
    Window->resize(600, 120);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    for (TGraphicControl* Control : Labels) {
        auto* Label = dynamic_cast<TLabelControl*>(Control);
        for (bool Transparent : {false, true}) {
            if (Label)
                Label->SetTransparent(Transparent);
            else if (Transparent)
                continue;  // the LED label always fills its background
            const bool Opaque = (Control->ControlStyle() & csOpaque) != 0;
            const std::string Case = Control->Name().toStdString() + (Opaque ? " opaque" : " transparent");
            // Each shown alone, so no other label stands over it.
            for (TGraphicControl* Other : Labels)
                Other->Handle()->setVisible(Other == Control);
            QApplication::processEvents();
            EXPECT_EQ(Control->Handle()->testAttribute(Qt::WA_OpaquePaintEvent), Opaque) << Case;
            // Every pixel is the label's own: none of a clear image shows
            // through.
            if (Opaque) {
                QImage Own(Control->Width(), Control->Height(), QImage::Format_ARGB32_Premultiplied);
                Own.fill(Qt::transparent);
                Control->PaintOn(Own);
                EXPECT_EQ(CountPixels(Own, [&Own](int X, int Y) { return qAlpha(Own.pixel(X, Y)) != 255; }), 0)
                    << Case;
            }
            const int Before = Window->Paints;
            Control->Handle()->repaint();
            EXPECT_EQ(Window->Paints - Before, Opaque ? 0 : 1) << Case;
        }
    }
}
