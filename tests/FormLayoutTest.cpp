// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Where controls stand and how large they are, as forms store them: places
// at the ends of int, anchors in parents that get their size late, auto-size
// within size constraints, and tab order changed while the program runs.
#include "FormReader.h"
#include "FormWriter.h"
#include "Forms.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LinkLabel.h"
#include "LabelPack.h"
#include "PageControl.h"
#include "StockControls.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

using namespace lp;

namespace {

// A control's place by its four numbers: a QRect keeps its last pixel, and
// places at the ends of int have none that fits.
struct TBox {
    int Left, Top, Width, Height;
    bool operator==(const TBox& Other) const
    {
        return Left == Other.Left && Top == Other.Top && Width == Other.Width && Height == Other.Height;
    }
};
void PrintTo(const TBox& B, std::ostream* Out) { *Out << B.Left << "," << B.Top << " " << B.Width << "x" << B.Height; }

class FormLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterLabelPack();
        RegisterStockControls();
    }
    // The form text read into a new form, which the fixture frees.
    TForm& Read(const QString& Text)
    {
        auto* Form = new TForm(&Owner);
        ReadComponents(*Form, Text);
        return *Form;
    }
    template <class T>
    static T* Find(const TComponent& Form, const char* Name)
    {
        auto* C = dynamic_cast<T*>(Form.FindComponent(QString::fromUtf8(Name)));
        EXPECT_NE(C, nullptr) << Name;
        return C;
    }
    static TBox Bounds(const TControl* C) { return {C->Left(), C->Top(), C->Width(), C->Height()}; }

    TComponent Owner{nullptr};
};

// ---------------------------------------------------------- ends of int

// Records the rectangles the caption is drawn into.
class TRectLabel : public TLabelControl {
public:
    explicit TRectLabel(TComponent* AOwner) : TLabelControl(AOwner) {}
    std::vector<TRect> Drawn;

protected:
    void DoDrawText(TRect& R, uint32_t Flags) override
    {
        if (!(Flags & DT_CALCRECT))
            Drawn.push_back(R);
        TLabelControl::DoDrawText(R, Flags);
    }
};

TEST_F(FormLayoutTest, PlacesAtTheEndsOfIntStayThereAsTheParentResizes)
{
    const TAnchors R = AnchorBit(akRight), B = AnchorBit(akBottom), L = AnchorBit(akLeft), T = AnchorBit(akTop);
    struct Case {
        const char* Name;
        int Left, Top, Width, Height;
        TAnchors Anchors;
        int Grow;  // added to both sides of the parent
        TBox Expected;
    };
    const Case Cases[] = {
        {"right edge pushed past the largest int", INT_MAX - 10, 0, 40, 20, R | T, 100, {INT_MAX, 0, 40, 20}},
        {"bottom edge pulled below the smallest", 0, INT_MIN, 40, 20, L | B, -100, {0, INT_MIN, 40, 20}},
        {"left at the smallest int, moved right", INT_MIN, 5, 40, 20, R | T, 30, {INT_MIN + 30, 5, 40, 20}},
        {"stretched past the largest width", 0, 0, INT_MAX - 5, 20, L | R | T, 100, {0, 0, INT_MAX, 20}},
        // A centre's share of a huge place is no int either.
        {"no anchor, far out", INT_MAX - 100, 0, 40, 20, 0, 100, {INT_MAX, 10, 40, 20}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TWinControl Parent(nullptr);
        Parent.SetBounds(0, 0, 200, 100);
        auto* Label = new TLabel3D(&Parent);
        Label->SetAutoSize(false);
        Label->SetParent(&Parent);
        Label->SetBounds(C.Left, C.Top, C.Width, C.Height);
        Label->SetAnchors(C.Anchors);
        Parent.SetBounds(0, 0, 200 + C.Grow, 100 + C.Grow);
        EXPECT_EQ(Bounds(Label), C.Expected);
        const TRect Edges = Label->BoundsRect();
        EXPECT_GE(Edges.Right, Edges.Left) << "the right edge does not wrap round";
        EXPECT_GE(Edges.Bottom, Edges.Top) << "the bottom edge does not wrap round";
    }
}

TEST_F(FormLayoutTest, APlaceAtTheEndOfIntIsStoredAsRead)
{
    // The rectangle the widget is given is worked out from these: an empty
    // control at the lowest place is as much an edge as a wide one at the
    // highest.
    const TBox Cases[] = {{INT_MAX, INT_MIN, INT_MAX, 20}, {INT_MIN, INT_MIN, 0, 0}, {INT_MIN, INT_MAX, 0, INT_MAX}};
    for (const TBox& C : Cases) {
        const QString Text = QStringLiteral(R"(object Form1: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object Label3D1: TLabel3D
    Left = %1
    Top = %2
    Width = %3
    Height = %4
    Anchors = [akRight, akBottom]
    AutoSize = False
  end
end
)")
                                 .arg(C.Left)
                                 .arg(C.Top)
                                 .arg(C.Width)
                                 .arg(C.Height);
        SCOPED_TRACE(Text.toStdString());
        TForm& Form = Read(Text);
        auto* Label = Find<TLabel3D>(Form, "Label3D1");
        ASSERT_NE(Label, nullptr);
        EXPECT_EQ(Bounds(Label), C);
        const QString Stored = WriteComponents(Form);
        TForm& Copy = Read(Stored);
        EXPECT_EQ(WriteComponents(Copy), Stored);
        EXPECT_TRUE(Stored.contains(QStringLiteral("Left = %1").arg(C.Left))) << Stored.toStdString();
    }
}

TEST_F(FormLayoutTest, ACaptionAtTheFootOfAVeryTallLabelIsDrawnThere)
{
    struct Case {
        TTextLayout Layout;
        int Height;
    };
    const Case Cases[] = {{tlBottom, 2000000000}, {tlCenter, 2000000000}, {tlBottom, INT_MAX}, {tlCenter, INT_MAX}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "layout " << int(C.Layout) << " height " << C.Height);
        TRectLabel Label(nullptr);
        Label.SetAutoSize(false);
        Label.SetCaption(QStringLiteral("Foot"));
        Label.SetLayout(C.Layout);
        Label.SetBounds(0, 0, 60, C.Height);
        QImage Image(60, 20, QImage::Format_ARGB32_Premultiplied);
        Label.PaintOn(Image);
        ASSERT_FALSE(Label.Drawn.empty());
        const TRect& R = Label.Drawn.back();
        EXPECT_GT(R.Top, C.Height / 3) << "the caption moved down";
        EXPECT_GE(R.Bottom, R.Top) << "the bottom edge does not wrap round";
    }
}

// ------------------------------------------------- auto-size within bounds

// A right-justified auto-sized label keeps its right edge whatever the
// constraints make of its caption's width, in every label that sizes itself.
TEST_F(FormLayoutTest, ARightJustifiedAutoSizedLabelKeepsItsRightEdgeWithinConstraints)
{
    const QString Long = QStringLiteral("A caption of rather more than fifty pixels");
    struct Case {
        const char* Name;
        int MinWidth, MaxWidth;
        const char* Caption;
        int ExpectedWidth;  // 0: the caption's own
    };
    const Case Cases[] = {
        {"held to a maximum", 0, 50, "A caption of rather more than fifty pixels", 50},
        {"held to a minimum", 120, 0, "ab", 120},
        {"within both", 10, 400, "ab", 0},
    };
    const std::function<TLabelControl*(TComponent*)> Makers[] = {
        [](TComponent* O) { return new TLabel3D(O); },
        [](TComponent* O) { return new TGradientLabel(O); },
        [](TComponent* O) { return new TLinkLabel(O); },
    };
    for (const auto& Make : Makers) {
        for (const Case& C : Cases) {
            TForm Form(nullptr);
            Form.SetBounds(0, 0, 300, 200);
            TLabelControl* L = Make(&Form);
            SCOPED_TRACE(testing::Message() << L->ClassName().toStdString() << ": " << C.Name);
            L->SetParent(&Form);
            L->SetAlignment(taRightJustify);
            L->Constraints().SetMinWidth(C.MinWidth);
            L->Constraints().SetMaxWidth(C.MaxWidth);
            L->SetBounds(150 - L->Width(), 10, L->Width(), 16);  // right edge at 150
            ASSERT_EQ(L->Left() + L->Width(), 150);
            L->SetCaption(QString::fromLatin1(C.Caption));
            EXPECT_EQ(L->Left() + L->Width(), 150) << "left " << L->Left() << " width " << L->Width();
            if (C.ExpectedWidth) {
                EXPECT_EQ(L->Width(), C.ExpectedWidth);
            }
            // Stored and read again, it stays.
            L->SetName(QStringLiteral("L"));
            const QString Stored = WriteComponents(Form);
            TForm& Copy = Read(Stored);
            EXPECT_EQ(WriteComponents(Copy), Stored);
        }
    }
}

// ------------------------------------------------------------- anchors

const char* const PageForm = R"(object Form1: TForm
  Left = 0
  Top = 0
  Width = 420
  Height = 240
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 400
    Height = 200
    ActivePage = TabSheet1
    TabOrder = 0
    object TabSheet1: TTabSheet
      PageControl = PageControl1
      Caption = 'Page'
      object Corner: TLabel3D
        Left = 250
        Top = 140
        Width = 60
        Height = 16
        Anchors = [akRight, akBottom]
        AutoSize = False
        Caption = 'Corner'
      end
      object Wide: TLabel3D
        Left = 10
        Top = 10
        Width = 300
        Height = 16
        Anchors = [akLeft, akTop, akRight]
        AutoSize = False
        Caption = 'Wide'
      end
      object Free: TLabel3D
        Left = 100
        Top = 60
        Width = 40
        Height = 16
        Anchors = []
        AutoSize = False
        Caption = 'Free'
      end
    end
  end
end
)";

TEST_F(FormLayoutTest, AnchoredControlsOnAPageReadAsStoredAndFollowLaterResizes)
{
    TForm& Form = Read(QString::fromLatin1(PageForm));
    auto* Pages = Find<TPageControl>(Form, "PageControl1");
    auto* Sheet = Find<TWinControl>(Form, "TabSheet1");
    auto* Corner = Find<TLabel3D>(Form, "Corner");
    auto* Wide = Find<TLabel3D>(Form, "Wide");
    auto* Free = Find<TLabel3D>(Form, "Free");
    ASSERT_TRUE(Pages && Sheet && Corner && Wide && Free);
    ASSERT_GT(Sheet->Width(), 0);
    EXPECT_EQ(Bounds(Corner), (TBox{250, 140, 60, 16}));
    EXPECT_EQ(Bounds(Wide), (TBox{10, 10, 300, 16}));
    EXPECT_EQ(Bounds(Free), (TBox{100, 60, 40, 16}));

    // Stored and read again: the same text, and nothing moved.
    const QString Stored = WriteComponents(Form);
    TForm& Copy = Read(Stored);
    EXPECT_EQ(WriteComponents(Copy).toStdString(), Stored.toStdString());
    EXPECT_EQ(Bounds(Find<TLabel3D>(Copy, "Corner")), (TBox{250, 140, 60, 16}));

    // From the first size on, the page's resizes are followed.
    const int W = Sheet->Width(), H = Sheet->Height();
    Pages->SetBounds(0, 0, 400 + 40, 200 + 20);
    ASSERT_EQ(Sheet->Width(), W + 40);
    ASSERT_EQ(Sheet->Height(), H + 20);
    EXPECT_EQ(Bounds(Corner), (TBox{290, 160, 60, 16}));
    EXPECT_EQ(Bounds(Wide), (TBox{10, 10, 340, 16}));
    EXPECT_NE(QPoint(Free->Left(), Free->Top()), QPoint(100, 60)) << "a control with no anchors follows too";
}

TEST_F(FormLayoutTest, AParentMadeInCodeGivesItsFirstSizeToTheAnchors)
{
    TWinControl Parent(nullptr);
    auto* Corner = new TLabel3D(&Parent);
    Corner->SetAutoSize(false);
    Corner->SetParent(&Parent);
    Corner->SetBounds(50, 40, 40, 20);
    Corner->SetAnchors(AnchorBit(akRight) | AnchorBit(akBottom));
    auto* Free = new TLabel3D(&Parent);
    Free->SetAutoSize(false);
    Free->SetParent(&Parent);
    Free->SetBounds(50, 40, 40, 20);
    Free->SetAnchors(0);

    // Width first, height next, as a form text gives them.
    Parent.SetWidth(200);
    Parent.SetHeight(100);
    EXPECT_EQ(Bounds(Corner), (TBox{50, 40, 40, 20}));
    EXPECT_EQ(Bounds(Free), (TBox{50, 40, 40, 20}));
    Parent.SetBounds(0, 0, 220, 130);
    EXPECT_EQ(Bounds(Corner), (TBox{70, 70, 40, 20}));
    Parent.SetBounds(0, 0, 400, 200);
    // Centres at 70 of 200 and 50 of 100 go to 140 of 400 and 100 of 200.
    EXPECT_EQ(Bounds(Free), (TBox{120, 90, 40, 20}));
}

}  // namespace
