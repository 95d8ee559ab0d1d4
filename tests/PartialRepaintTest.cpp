// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A repaint of part of a label shows the very pixels a paint of the whole
// shows there, at whole and fractional device pixel ratios, and at a
// fractional one a repaint with nothing changed does not paint the label
// again.
#include "BeveLabel.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "LinkLabel.h"
#include "PaintHelpers.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

struct TKind {
    const char* Name;
    std::function<TGraphicControl*(TComponent*)> Make;
};

std::vector<TKind> Kinds()
{
    return {
        {"3D",
         [](TComponent* Owner) {
             auto* L = new TLabel3D(Owner);
             L->SetStyle3D(eRaised);
             L->SetCaption(QStringLiteral("Raised 3D label"));
             L->SetTransparent(false);
             return L;
         }},
        {"3D transparent",
         [](TComponent* Owner) {
             auto* L = new TLabel3D(Owner);
             L->SetStyle3D(eLowered);
             L->SetCaption(QStringLiteral("Lowered, see-through"));
             L->SetTransparent(true);
             return L;
         }},
        {"gradient",
         [](TComponent* Owner) {
             auto* L = new TGradientLabel(Owner);
             L->SetCaption(QStringLiteral("Gradient label"));
             L->SetShadow(true);
             return L;
         }},
        {"bevel",
         [](TComponent* Owner) {
             auto* L = new TBevelLabel(Owner);
             L->SetCaption(QStringLiteral("Bevel"));
             L->SetAutoSize(false);
             L->SetBounds(0, 0, 77, 23);
             return L;
         }},
        {"bevel too large to keep",
         [](TComponent* Owner) {
             // Painted tile by tile at fractional ratios, with nothing kept.
             auto* L = new TBevelLabel(Owner);
             L->SetCaption(QStringLiteral("Large bevel"));
             L->SetAutoSize(false);
             L->SetBounds(0, 0, 1000, 800);
             return L;
         }},
        {"link",
         [](TComponent* Owner) {
             auto* L = new TLinkLabel(Owner);
             L->SetCaption(QStringLiteral("https://example.org/"));
             return L;
         }},
        {"word-wrapped, far more lines than shown",
         [](TComponent* Owner) {
             // Only the lines in sight are drawn: one cut by the exposed
             // area's edge is drawn whole there.
             auto* L = new TLabel3D(Owner);
             QString Caption;
             for (int I = 0; I < 400; ++I)
                 Caption += QStringLiteral("word%1 ").arg(I);
             L->SetCaption(Caption);
             L->SetAutoSize(false);
             L->SetWordWrap(true);
             L->SetStyle3D(eRaised);
             L->SetBounds(0, 0, 120, 90);
             return L;
         }},
        {"LED",
         [](TComponent* Owner) {
             auto* L = new TLedLabel(Owner);
             L->SetValue(1234);
             return L;
         }},
    };
}

// A backdrop whose device pixels differ from their neighbours, so a pixel
// blended twice, or not at all, shows.
QImage Backdrop(QSize Logical, qreal Ratio)
{
    QImage Image(QSize(qCeil(Logical.width() * Ratio), qCeil(Logical.height() * Ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Ratio);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, qRgb((X * 37) & 255, (Y * 59) & 255, ((X ^ Y) * 11) & 255));
    return Image;
}

struct TCase {
    qreal Ratio;
    std::string Kind;
};

std::ostream& operator<<(std::ostream& Out, const TCase& Case)
{
    return Out << Case.Kind << " at " << Case.Ratio;
}

class PartialRepaintTest : public ::testing::TestWithParam<TCase> {
protected:
    TComponent Owner{nullptr};
    // The label's widget at an odd place in a parent that paints nothing,
    // so the label lies off the device pixel grid at fractional ratios.
    std::unique_ptr<QWidget> Parent = std::make_unique<QWidget>();
    static constexpr QPoint At{3, 5};

    TGraphicControl* Make()
    {
        for (const TKind& Kind : Kinds())
            if (GetParam().Kind == Kind.Name) {
                TGraphicControl* Control = Kind.Make(&Owner);
                Control->Handle()->setParent(Parent.get());
                Control->Handle()->move(At);
                Control->Handle()->show();
                // A first paint settles the size (the LED label's follows its
                // digits).
                QImage First(Control->Width(), Control->Height(), QImage::Format_ARGB32_Premultiplied);
                Control->PaintOn(First);
                Parent->resize(Control->Width() + 2 * At.x(), Control->Height() + 2 * At.y());
                return Control;
            }
        return nullptr;
    }

    // Parent's Area (its own coordinates) painted over the backdrop, as a
    // paint event for that area paints it.
    QImage Paint(const QRect& Area)
    {
        QImage Image = Backdrop(Parent->size(), GetParam().Ratio);
        Parent->render(&Image, Area.topLeft(), QRegion(Area), QWidget::DrawChildren);
        return Image;
    }
};

TEST_P(PartialRepaintTest, PartialRepaintsShowThePixelsOfAWholePaint)
{
    TGraphicControl* Control = Make();
    ASSERT_NE(Control, nullptr);
    const QImage Under = Backdrop(Parent->size(), GetParam().Ratio);
    const QImage Whole = Paint(Parent->rect());
    ASSERT_NE(Whole, Under) << "the label painted nothing";
    const QRect Label = Control->Handle()->geometry();
    const QRect Parts[] = {
        {Label.left() + 1, Label.top() + 1, 5, 3},
        {Label.left() + 2, Label.top(), Label.width() / 2 + 1, Label.height()},
        {Label.center().x() - 3, Label.center().y() - 2, 7, 5},
        {Label.right() - 6, Label.bottom() - 4, 7, 5},
        {Label.left() + 3, Label.top() + 2, Label.width() - 5, Label.height() - 3},
        {0, 0, Label.left() + 4, Label.top() + 3},
    };
    for (int Twice = 0; Twice < 2; ++Twice)
        for (const QRect& Part : Parts) {
            const QImage Shown = Paint(Part);
            // Device pixels wholly inside the part are painted; those on its
            // edge may be, and then as the whole paint paints them.
            const qreal Ratio = GetParam().Ratio;
            const QRect Inside(QPoint(qCeil(Part.left() * Ratio), qCeil(Part.top() * Ratio)),
                               QPoint(qFloor((Part.right() + 1) * Ratio) - 1, qFloor((Part.bottom() + 1) * Ratio) - 1));
            int Wrong = 0;
            int Missing = 0;
            for (int Y = 0; Y < Shown.height(); ++Y) {
                const auto* Line = reinterpret_cast<const QRgb*>(Shown.constScanLine(Y));
                const auto* WholeLine = reinterpret_cast<const QRgb*>(Whole.constScanLine(Y));
                const auto* UnderLine = reinterpret_cast<const QRgb*>(Under.constScanLine(Y));
                for (int X = 0; X < Shown.width(); ++X) {
                    if (Line[X] == WholeLine[X])
                        continue;
                    if (Line[X] != UnderLine[X])
                        ++Wrong;
                    else if (Inside.contains(X, Y))
                        ++Missing;
                }
            }
            EXPECT_EQ(Wrong, 0) << "part " << Part.x() << "," << Part.y() << " " << Part.width() << "x"
                                << Part.height() << (Twice ? ", kept" : "");
            EXPECT_EQ(Missing, 0) << "part " << Part.x() << "," << Part.y() << " " << Part.width() << "x"
                                  << Part.height() << (Twice ? ", kept" : "");
        }
    // A whole paint again, from what was kept, is the same as the first.
    EXPECT_EQ(Paint(Parent->rect()), Whole);
}

std::vector<TCase> Cases()
{
    std::vector<TCase> Table;
    for (qreal Ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (const TKind& Kind : Kinds())
            Table.push_back({Ratio, Kind.Name});
    return Table;
}

INSTANTIATE_TEST_SUITE_P(Ratios, PartialRepaintTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TCase>& Info) {
                             std::string Name = Info.param.Kind + "_" + std::to_string(int(Info.param.Ratio * 100));
                             for (char& C : Name)
                                 if (!std::isalnum(static_cast<unsigned char>(C)))
                                     C = '_';
                             return Name;
                         });

// A 3D label that counts its paints.
class TCountingLabel : public TLabel3D {
public:
    using TLabel3D::TLabel3D;
    int Paints = 0;

protected:
    void Paint() override
    {
        ++Paints;
        TLabel3D::Paint();
    }
};

QImage RenderAt(QWidget* Widget, qreal Ratio)
{
    QImage Image(QSize(qCeil(Widget->width() * Ratio), qCeil(Widget->height() * Ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Qt::white);
    Widget->render(&Image);
    return Image;
}

}  // namespace

// At 1.5 the label is painted once and its image shown again until the label
// changes, its size changes or its widget's palette does.
TEST(FractionalRatioRepaint, ARepaintWithoutAChangeDoesNotPaintTheLabel)
{
    TComponent Owner{nullptr};
    auto* Label = new TCountingLabel(&Owner);
    Label->SetCaption(QStringLiteral("Counted"));
    QWidget* Host = Label->Handle();
    const QImage First = RenderAt(Host, 1.5);
    const int Once = Label->Paints;
    EXPECT_GT(Once, 0);
    EXPECT_EQ(RenderAt(Host, 1.5), First);
    RenderAt(Host, 1.5);
    EXPECT_EQ(Label->Paints, Once);

    Label->SetCaption(QStringLiteral("Counted again"));
    EXPECT_NE(RenderAt(Host, 1.5), First);
    EXPECT_EQ(Label->Paints, 2 * Once);

    Label->SetBounds(Label->Left(), Label->Top(), Label->Width() + 3, Label->Height());
    RenderAt(Host, 1.5);
    EXPECT_EQ(Label->Paints, 3 * Once);

    QPalette Palette = Host->palette();
    Palette.setColor(QPalette::Button, Qt::red);
    Host->setPalette(Palette);
    RenderAt(Host, 1.5);
    EXPECT_EQ(Label->Paints, 4 * Once);

    // Another ratio paints afresh; a whole one keeps nothing and paints
    // every time.
    RenderAt(Host, 1.25);
    EXPECT_EQ(Label->Paints, 5 * Once);
    RenderAt(Host, 2);
    RenderAt(Host, 2);
    EXPECT_EQ(Label->Paints, 7 * Once);
}
