// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Labels in a shown window, where users see them: what Qt paints for a
// repaint of one label, and what showing the demo window paints.
#include "Label3D.h"
#include "LabelControl.h"
#include "PaintHelpers.h"
#include "Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <map>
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

namespace {

// What Qt printed while a test ran, however harmless the suite counts it.
QStringList Printed;

void Record(QtMsgType, const QMessageLogContext&, const QString& Message) { Printed << Message; }

// Counts the paint events of the widgets it watches.
class TPaintCounter : public QObject {
public:
    std::map<const QObject*, int> Paints;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++Paints[Watched];
        return false;
    }
};

}  // namespace

// Showing the window paints each of its controls once: bringing a window up
// for the first time needs no raise and activation of its own, whose focus
// change would repaint the page's controls again.
TEST_F(ShownWindowTest, ShowingTheDemoWindowPaintsEachControlOnce)
{
    TPaintCounter Counter;
    std::vector<TControl*> Watched;
    for (int I = 0; I < Form->ComponentCount(); ++I)
        if (auto* Control = dynamic_cast<TControl*>(Form->Components(I)); Control && Control->Handle()) {
            Control->Handle()->installEventFilter(&Counter);
            Watched.push_back(Control);
        }
    // The offscreen platform says it cannot raise a window: a raise it
    // would report.
    Printed.clear();
    const QtMessageHandler Before = qInstallMessageHandler(Record);
    Form->Show();
    qInstallMessageHandler(Before);
    EXPECT_EQ(Printed.join(QLatin1Char('\n')).toStdString(), "");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    for (int I = 0; I < 5; ++I)
        QApplication::processEvents();
    int Shown = 0;
    for (TControl* Control : Watched) {
        if (!Control->Handle()->isVisible())
            continue;
        ++Shown;
        EXPECT_EQ(Counter.Paints[Control->Handle()], 1) << Control->Name().toStdString();
    }
    EXPECT_GT(Shown, 10);
}

// The window's activation hands the keyboard focus to its first control; until
// the keyboard is used nothing shows the focus, so nothing is repainted.
TEST_F(ShownWindowTest, ActivatingTheShownWindowRepaintsNoControl)
{
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    QApplication::processEvents();
    TPaintCounter Counter;
    std::vector<TControl*> Watched;
    for (int I = 0; I < Form->ComponentCount(); ++I)
        if (auto* Control = dynamic_cast<TControl*>(Form->Components(I)); Control && Control->Handle()) {
            Control->Handle()->installEventFilter(&Counter);
            Watched.push_back(Control);
        }
    for (int Round = 0; Round < 2; ++Round) {
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        QApplication::setActiveWindow(Form->Handle());
        QApplication::processEvents();
    }
    ASSERT_TRUE(Form->Handle()->isActiveWindow());
    for (TControl* Control : Watched)
        EXPECT_EQ(Counter.Paints[Control->Handle()], 0) << Control->Name().toStdString();
}

namespace {

// Bytes of heap in use.
size_t HeapInUse() { return mallinfo2().uordblks; }

// Heap per widget of Count widgets Make makes in a shown window, shown and
// painted when Shown, otherwise made only.
double HeapPerWidget(int Count, bool Shown, const std::function<QWidget*(QWidget* Parent)>& Make)
{
    QWidget Window;
    Window.resize(600, 400);
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QApplication::processEvents();
    const size_t Before = HeapInUse();
    for (int I = 0; I < Count; ++I) {
        QWidget* Widget = Make(&Window);
        Widget->move(I % 4 * 150, I / 4 * 20);
        Widget->setVisible(Shown);
    }
    Window.repaint();
    QApplication::processEvents();
    const size_t After = HeapInUse();
    return (static_cast<double>(After) - static_cast<double>(Before)) / Count;
}

}  // namespace

// A painted label keeps no image or paint engine of its own (a raster engine
// with its image came to some 2.7 KB a label): what a paint leaves on the
// heap is the canvas's font metrics and measured caption.
TEST_F(ShownWindowTest, APaintKeepsNoImageOrEnginePerLabel)
{
    const auto Label = [](QWidget* Parent) {
        // Ownerless: the window's widget tree deletes it.
        auto* L = new TLabel3D(nullptr);
        L->SetCaption(QStringLiteral("Label with 3D effects"));
        L->Handle()->setParent(Parent);
        return L->Handle();
    };
    const auto Peer = [](QWidget* Parent) {
        auto* L = new QLabel(QStringLiteral("Label with 3D effects"), Parent);
        L->setTextFormat(Qt::PlainText);
        return L;
    };
    // What every first paint sets up once (fonts, glyphs, shared images).
    HeapPerWidget(4, true, Label);
    HeapPerWidget(4, true, Peer);
    const double Made = HeapPerWidget(40, false, Label);
    const double Painted = HeapPerWidget(40, true, Label);
    EXPECT_LT(Painted - Made, 1024) << "bytes per label: " << Made << " made, " << Painted << " painted";
    std::printf("heap per painted label %.0f bytes, per painted QLabel %.0f bytes\n", Painted,
                HeapPerWidget(40, true, Peer));
}
