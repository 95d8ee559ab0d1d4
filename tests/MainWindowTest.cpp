// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The demo window as a whole, and the 3D label page driven through its real
// controls.
#include "Unit1.h"
#include "PaintHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace lp;

namespace {

// The tests drive the demo form as a user would, sending clicks and keys to the widgets behind its
// controls, and read the result from the label each control acts on. Each test gets a new form
// from the fixture. A test that sends input first shows the form, activates the page it needs and
// lets Qt process events. Message boxes and the open dialog are answered by runners that refer to
// the test's own locals, so they are taken out before those locals go.
class MainWindowTest : public ::testing::Test {
protected:
    // Runs once for the suite, before the first fixture object and so before the first TForm1 is
    // constructed.
    static void SetUpTestSuite() { RegisterDemoClasses(); }
    // Declared before Form because members are initialised in this order and Form's initialiser
    // passes this address on. Nothing in the fixture deletes Form.
    TComponent Owner{nullptr};
    TForm1* Form = new TForm1(&Owner);

    template <class T>
    T* Find(const char* Name)
    {
        auto* C = dynamic_cast<T*>(Form->FindComponent(QString::fromLatin1(Name)));
        // The cast gives null for an unknown name and for a component of another type alike. A
        // function that returns a value cannot use ASSERT_NE, so the caller still receives the
        // null.
        EXPECT_NE(C, nullptr) << Name;
        return C;
    }
};

}  // namespace

TEST_F(MainWindowTest, PagesCaptionsAndGeometry)
{
    EXPECT_EQ(Form->Caption(), QStringLiteral("Form1"));
    EXPECT_EQ(Form->ClientWidth(), 543);
    EXPECT_EQ(Form->ClientHeight(), 365);
    EXPECT_EQ(Form->Color(), clBtnFace);
    struct Page {
        const char* Sheet;
        const char* Tab;
        const char* Demo;
        const char* DemoCaption;
        const char* Params;
        const char* ParamsCaption;
        // Kept per row because the last two pages expect 184 where the others expect 185.
        int ParamsHeight;
    };
    const Page Pages[] = {
        {"TabSheet1", "Bevel Label", "GroupBox1", "Demo Bevel Label", "GroupBox4", "Params Bevel Label", 185},
        {"TabSheet2", "3D Label", "GroupBox2", "Demo 3D Label", "GroupBox5", "Params 3D Label", 185},
        {"TabSheet3", "Link Label", "GroupBox3", "Demo Link Label", "GroupBox6", "Params Link Label", 185},
        {"TabSheet4", "Gradient Label", "GroupBox7", "Demo Gradient Label", "GroupBox8", "Params Gradient Label", 185},
        {"TabSheet5", "Filename Datetime and Led Labels", "GroupBox11", "Demo for Filename, DateTime and Led Labels",
         "GroupBox12", "Params for Filename, DateTime and Led Labels", 185},
        {"TabSheet6", "Version Labels", "GroupBox13", "Demo for Version Label", "GroupBox16", "Params", 184},
        {"TabSheet7", "SystemInfo Label", "GroupBox14", "Demo for System Info Label", "GroupBox15", "Params", 184},
    };
    TPageControl* Pc = Form->PageControl1;
    // Fatal, because the loop below asks for pages 0 to 6.
    ASSERT_EQ(Pc->PageCount(), 7);
    EXPECT_EQ(Pc->ActivePage(), Find<TTabSheet>("TabSheet4")) << "the gradient page is shown at start";
    EXPECT_EQ(Pc->Width(), 543);
    EXPECT_EQ(Pc->Height(), 305);
    for (int I = 0; I < 7; ++I) {
        const Page& P = Pages[I];
        SCOPED_TRACE(P.Sheet);
        auto* Sheet = Find<TTabSheet>(P.Sheet);
        EXPECT_EQ(Pc->Pages(I), Sheet);
        EXPECT_EQ(Sheet->Caption(), QString::fromLatin1(P.Tab));
        auto* Demo = Find<TGroupBox>(P.Demo);
        auto* Params = Find<TGroupBox>(P.Params);
        EXPECT_EQ(Demo->Caption(), QString::fromLatin1(P.DemoCaption));
        EXPECT_EQ(Params->Caption(), QString::fromLatin1(P.ParamsCaption));
        EXPECT_EQ(Demo->Parent(), Sheet);
        EXPECT_EQ(Demo->Top(), 0);
        EXPECT_EQ(Demo->Height(), 65);
        // The demo box covers rows 0 to 64, so the parameter box starts right below it.
        EXPECT_EQ(Params->Top(), 65);
        EXPECT_EQ(Params->Height(), P.ParamsHeight);
        EXPECT_EQ(Demo->Width(), Sheet->Width()) << "aligned to the top, stretched to the page";
        EXPECT_EQ(Params->Width(), Sheet->Width());
    }
    auto* Close = Find<TButton>("Button1");
    EXPECT_EQ(Close->Caption(), QStringLiteral("Close"));
    // Left, top, right, bottom: the button is 75 by 25 and ends 4 pixels short of the client width
    // of 543.
    EXPECT_EQ(Close->BoundsRect(), Rect(464, 328, 539, 353));
}

TEST_F(MainWindowTest, WiderWindowStretchesPagesButNotTheButton)
{
    // From 543 to 700. Only the width may follow: the page control's height and the button's left
    // edge must stay as they were.
    Form->SetClientWidth(700);
    EXPECT_EQ(Form->PageControl1->Width(), 700);
    EXPECT_EQ(Form->PageControl1->Height(), 305);
    auto* Sheet = Find<TTabSheet>("TabSheet2");
    EXPECT_EQ(Find<TGroupBox>("GroupBox2")->Width(), Sheet->Width());
    EXPECT_EQ(Find<TButton>("Button1")->Left(), 464);
}

TEST_F(MainWindowTest, ThreeDPageDrivesItsLabel)
{
    TLabel3D* L = Form->Label3D1;
    EXPECT_EQ(L->Caption(), QStringLiteral("Label with 3D effects"));
    EXPECT_EQ(L->Style3D(), eNormal);
    // The width of 513 is checked again at the end, once the caption has been emptied.
    EXPECT_EQ(L->BoundsRect(), Rect(0, 24, 513, 40));
    EXPECT_TRUE(L->Transparent());
    EXPECT_EQ(L->Font().Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(L->Font().Style(), fsBold);

    Form->Show();
    // The page has to be showing and laid out first, since the click points below are computed
    // from the widgets' current sizes.
    Form->PageControl1->SetActivePage(Find<TTabSheet>("TabSheet2"));
    QApplication::processEvents();

    // Style: a click on "Lowered" and on "Raised".
    ASSERT_EQ(Form->RadioGroup4->Items().Count(), 3);
    // A radio button takes clicks on its mark and text, not on the empty
    // rest of its column.
    const QPoint OnMark(6, Form->RadioGroup4->Buttons(1)->height() / 2);
    // Item 1 comes first because the label starts as eNormal, which is neither of the two styles
    // clicked here, so each click has to make a real change.
    QTest::mouseClick(Form->RadioGroup4->Buttons(1), Qt::LeftButton, {}, OnMark);
    EXPECT_EQ(L->Style3D(), eLowered);
    QTest::mouseClick(Form->RadioGroup4->Buttons(2), Qt::LeftButton, {}, OnMark);
    EXPECT_EQ(L->Style3D(), eRaised);

    // Colour: the fifth cell is navy.
    QWidget* Grid = Form->ColorGrid1->Handle();
    // The middle of the fifth of sixteen columns: four whole cells plus half a cell. With a width
    // of 160 that is 40 + 5 = 45, inside the cell from 40 to 50.
    const QPoint Cell5(Grid->width() * 4 / 16 + Grid->width() / 32, Grid->height() / 2);
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell5);
    EXPECT_EQ(L->Font().Color(), clNavy);

    // Enabled off and on.
    auto* Enabled = qobject_cast<QCheckBox*>(Form->CheckBox2->Handle());
    // The cast is null if the control is built on another widget class; stopping here keeps the
    // click off a null pointer.
    ASSERT_NE(Enabled, nullptr);
    QTest::mouseClick(Enabled, Qt::LeftButton);
    EXPECT_FALSE(L->Enabled());
    QTest::mouseClick(Enabled, Qt::LeftButton);
    EXPECT_TRUE(L->Enabled());

    // Text: every keystroke, and the empty text too.
    auto* Edit = qobject_cast<QLineEdit*>(Form->Edit8->Handle());
    ASSERT_NE(Edit, nullptr);
    // The caption must become exactly "Hi", so nothing of an earlier text may be left in the box.
    QTest::keyClicks(Edit, QStringLiteral("Hi"));
    EXPECT_EQ(L->Caption(), QStringLiteral("Hi"));
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClick(Edit, Qt::Key_Backspace);
    EXPECT_EQ(L->Caption(), QString());
    // Same width as before the typing, although the caption went from a full line to nothing.
    EXPECT_EQ(L->Width(), 513) << "auto-size is off";
}

TEST_F(MainWindowTest, CloseButtonClosesTheWindow)
{
    Form->Show();
    QApplication::processEvents();
    // Checked first, as the last check would also pass for a window that had never been shown.
    EXPECT_TRUE(Form->Handle()->isVisible());
    QTest::mouseClick(Form->Button1->Handle(), Qt::LeftButton);
    EXPECT_FALSE(Form->Handle()->isVisible());
}

TEST_F(MainWindowTest, UpDownsShowTheLabelsValuesAndStepThem)
{
    // Each box has to start with the value its label already holds: Edit1 the spacing, Edit4 the
    // shadow offset.
    EXPECT_EQ(Form->Edit1->Text(), QStringLiteral("4"));
    EXPECT_EQ(Form->Edit4->Text(), QStringLiteral("1"));
    EXPECT_EQ(Form->BevelLabel1->Spacing(), 4);
    EXPECT_EQ(Form->GradientLabel1->ShadowProps().Offset(), 1);

    Form->Show();
    Form->PageControl1->SetActivePage(Find<TTabSheet>("TabSheet1"));
    QApplication::processEvents();
    // The arrow keys go to the edit box, not to the up-down beside it.
    QWidget* Spacing = Form->Edit1->Handle();
    QTest::keyClick(Spacing, Qt::Key_Up);
    EXPECT_EQ(Form->Edit1->Text(), QStringLiteral("5"));
    EXPECT_EQ(Form->BevelLabel1->Spacing(), 5);
    // Typing alone changes nothing.
    QTest::keyClicks(Spacing, QStringLiteral("9"));
    EXPECT_EQ(Form->BevelLabel1->Spacing(), 5);
    // More presses than the box can need: with the 9 typed next to the 5 it reads at most 95. The
    // surplus ones show that the value stops at 0 instead of going negative.
    for (int I = 0; I < 120; ++I)
        QTest::keyClick(Spacing, Qt::Key_Down);
    EXPECT_EQ(Form->BevelLabel1->Spacing(), 0);
    // Box and label agree again after the typed 9 had set them apart.
    EXPECT_EQ(Form->Edit1->Text(), QStringLiteral("0"));

    Form->PageControl1->SetActivePage(Find<TTabSheet>("TabSheet4"));
    QApplication::processEvents();
    QTest::keyClick(Form->Edit4->Handle(), Qt::Key_Up);
    EXPECT_EQ(Form->GradientLabel1->ShadowProps().Offset(), 2);
}

TEST_F(MainWindowTest, LedEditTakesDigitsAndReportsOverflow)
{
    std::vector<QString> Shown;
    // Collects the texts instead of showing a box that would wait for an answer. The lambda holds
    // a reference to Shown.
    SetMessageBoxRunner([&](const QString& Text, const QString&) { Shown.push_back(Text); });
    Form->Show();
    Form->PageControl1->SetActivePage(Find<TTabSheet>("TabSheet5"));
    QApplication::processEvents();
    QWidget* Edit = Form->Edit5->Handle();
    // The minus sign, the letter and the space are dropped one by one, and the digits around them
    // still join up to 123.
    QTest::keyClicks(Edit, QStringLiteral("1-a2 3"));
    EXPECT_EQ(Form->Edit5->Text(), QStringLiteral("123"));
    EXPECT_EQ(Form->LedLabel1->Value(), 123);

    // Empties the box so that the next digits do not join the 123 already there.
    Form->Edit5->SetText(QString());
    // The largest signed 32-bit value. Each shorter number on the way to it fits too, so no
    // message may appear while it is typed.
    QTest::keyClicks(Edit, QStringLiteral("2147483647"));
    EXPECT_EQ(Form->LedLabel1->Value(), 2147483647);
    EXPECT_TRUE(Shown.empty());
    // One more digit makes 21474836470, which no longer fits, and that single keystroke must bring
    // exactly one message.
    QTest::keyClicks(Edit, QStringLiteral("0"));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0], QStringLiteral("Invalid number"));
    EXPECT_EQ(Form->LedLabel1->Value(), 2147483647) << "the label keeps its value";
    EXPECT_EQ(Form->Edit5->Text(), QStringLiteral("21474836470")) << "and the box its text";
    // The first Backspace restores 2147483647, which the label still holds. The second gives
    // 214748364, a new value, and so proves that the label follows the box again.
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClick(Edit, Qt::Key_Backspace);
    EXPECT_EQ(Form->LedLabel1->Value(), 214748364);
    SetMessageBoxRunner(nullptr);
}

TEST_F(MainWindowTest, FileBoxTakesNoTypingAndTheDialogFillsIt)
{
    std::vector<QString> Shown;
    SetMessageBoxRunner([&](const QString& Text, const QString&) { Shown.push_back(Text); });
    Form->Show();
    Form->PageControl1->SetActivePage(Find<TTabSheet>("TabSheet5"));
    QApplication::processEvents();
    QTest::keyClicks(Form->Edit6->Handle(), QStringLiteral("typed"));
    EXPECT_EQ(Form->Edit6->Text(), QString());
    EXPECT_TRUE(Shown.empty()) << "the silent abort shows nothing";

    // Captured by reference, so assigning to it changes the answer of the next dialog without a
    // new runner. Empty stands for a cancelled dialog.
    std::optional<QString> Choice;
    TOpenDialog::SetRunner([&](TOpenDialog&) { return Choice; });
    // Calls the handler directly with no sender, so the click on the speed button itself is not
    // part of this test.
    Form->SpeedButton1Click(nullptr);
    EXPECT_EQ(Form->FileNameLabel1->FileName(), QString()) << "cancelled";
    Choice = QStringLiteral("/home/user/documents/report.txt");
    Form->SpeedButton1Click(nullptr);
    // The path set by the handler gets into the box even though typed characters do not.
    EXPECT_EQ(Form->Edit6->Text(), *Choice);
    EXPECT_EQ(Form->FileNameLabel1->FileName(), *Choice);
    TOpenDialog::SetRunner(nullptr);
    SetMessageBoxRunner(nullptr);
}

TEST_F(MainWindowTest, ShowCommandFromTheComboBox)
{
    EXPECT_EQ(Form->LinkLabel1->ShowCommand(), sShowNormal);
    Form->Show();
    Form->PageControl1->SetActivePage(Find<TTabSheet>("TabSheet3"));
    QApplication::processEvents();
    // The handler is called by hand after the index is set, so the test does not depend on whether
    // SetItemIndex reports a change.
    Form->ComboBox1->SetItemIndex(0);
    Form->ComboBox1Change(nullptr);
    EXPECT_EQ(Form->LinkLabel1->ShowCommand(), sHide);
    // Edited text selects no item; the byte stored is then 255.
    QTest::keyClicks(Form->ComboBox1->ComboBox()->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(Form->ComboBox1->ItemIndex(), -1);
    // The index -1 does not fit an unsigned byte and wraps around: 256 - 1 = 255. No handler is
    // called here; the keystroke alone must get this far.
    EXPECT_EQ(static_cast<int>(Form->LinkLabel1->ShowCommand()), 255);
}

// A paint of part of a label, as a paint event exposing only that part gives
// it, shows exactly the pixels of that part in a paint of the whole, for
// every label of the demo window, at one and two device pixels a pixel.
TEST_F(MainWindowTest, APartOfEveryLabelPaintsAsTheWholeShowsIt)
{
    // Counts the controls that went through all checks, so the test cannot pass by finding none.
    int Checked = 0;
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* Control = dynamic_cast<TGraphicControl*>(Form->Components(I));
        if (!Control)
            continue;
        SCOPED_TRACE(Control->Name().toStdString());
        test::PaintControl(*Control);  // a label may size itself at its first paint
        const int W = Control->Width();
        const int H = Control->Height();
        ASSERT_GT(W, 0);
        ASSERT_GT(H, 0);
        // Left half, right half, an inset area, one inner pixel and the last pixel. For 513 by 16
        // the halves are columns 0 to 256 and 256 to 512, sharing the middle one, and the inset is
        // 510 by 11. The max calls keep it at least one pixel large on tiny labels.
        const QRect Parts[] = {
            QRect(0, 0, (W + 1) / 2, H),
            QRect(W / 2, 0, W - W / 2, H),
            QRect(1, 2, std::max(1, W - 3), std::max(1, H - 5)),
            QRect(W / 3, H / 2, 1, 1),
            QRect(W - 1, H - 1, 1, 1),
        };
        for (const int Scale : {1, 2}) {
            QImage Whole(W * Scale, H * Scale, QImage::Format_ARGB32_Premultiplied);
            Whole.setDevicePixelRatio(Scale);
            // A new QImage has undefined contents, so without the fill pixels the label leaves
            // alone would differ at random.
            Whole.fill(Qt::transparent);
            Control->PaintOn(Whole);
            for (const QRect& Part : Parts) {
                SCOPED_TRACE(testing::Message() << "scale " << Scale << ", part " << Part.x() << "," << Part.y() << " "
                                                << Part.width() << "x" << Part.height());
                QImage Piece(Part.size() * Scale, QImage::Format_ARGB32_Premultiplied);
                Piece.setDevicePixelRatio(Scale);
                Piece.fill(Qt::transparent);
                // Passes the part's corner, so that this point of the control lands at the top
                // left of Piece.
                Control->PaintOn(Piece, {Part.x(), Part.y()});
                // Parts are in logical pixels but copy counts device pixels: at scale 2 the part
                // at (1, 2) is cut out from (2, 4).
                QImage Expected = Whole.copy(QRect(Part.topLeft() * Scale, Part.size() * Scale));
                Expected.setDevicePixelRatio(Scale);
                EXPECT_TRUE(Piece == Expected);
            }
        }
        // Through the host widget: a paint event exposing a part.
        QWidget* Host = Control->Handle();
        ASSERT_NE(Host, nullptr);
        // The images below are made W by H, so the widget must have the control's size for the
        // comparison to mean anything.
        ASSERT_EQ(Host->size(), QSize(W, H));
        QImage Full(W, H, QImage::Format_ARGB32_Premultiplied);
        Full.fill(Qt::transparent);
        Host->render(&Full);
        const QRect Part(W / 2, 0, W - W / 2, H);
        QImage Shown(W, H, QImage::Format_ARGB32_Premultiplied);
        Shown.fill(Qt::transparent);
        Host->render(&Shown, QPoint(), QRegion(Part));
        // Qt puts the region's corner at the target offset.
        EXPECT_TRUE(Shown.copy(QRect(QPoint(), Part.size())) == Full.copy(Part)) << "through the host widget";
        ++Checked;
    }
    EXPECT_GE(Checked, 9);
}
