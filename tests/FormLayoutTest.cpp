// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Where controls stand and how large they are, as forms store them: places
// at the ends of int, anchors in parents that get their size late, auto-size
// within size constraints, and tab order changed while the program runs.
#include "FormReader.h"
#include "FormWriter.h"
#include "Forms.h"
#include "Label3D.h"
#include "LabelPack.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace lp;

namespace {

class FormLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterLabelPack(); }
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
    static QRect Bounds(const TControl* C) { return {C->Left(), C->Top(), C->Width(), C->Height()}; }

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
        QRect Expected;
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
    const QString Text = QStringLiteral(R"(object Form1: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object Label3D1: TLabel3D
    Left = 2147483647
    Top = -2147483648
    Width = 2147483647
    Height = 20
    Anchors = [akRight, akBottom]
    AutoSize = False
  end
end
)");
    TForm& Form = Read(Text);
    auto* Label = Find<TLabel3D>(Form, "Label3D1");
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Bounds(Label), QRect(INT_MAX, INT_MIN, INT_MAX, 20));
    const QString Stored = WriteComponents(Form);
    TForm& Copy = Read(Stored);
    EXPECT_EQ(WriteComponents(Copy), Stored);
    EXPECT_TRUE(Stored.contains(QStringLiteral("Left = 2147483647"))) << Stored.toStdString();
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

}  // namespace
