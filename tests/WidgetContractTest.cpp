// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The label widgets in ordinary Qt windows, each beside a QLabel in the same
// layout, as a Qt programmer puts them there: size hints through resizes and
// font changes, word wrap, a dark palette and a style sheet, a buddy's
// accelerator, and clicks sent to the widget.
#include "Label3D.h"
#include "LabelWidgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace lp;

namespace {

const QString Caption = QStringLiteral("Caption of a label");

// A label of each kind as a program puts it in a layout: its widget, or for
// the label made in code, the label's own widget.
struct Kind {
    const char* Name;
    std::function<QWidget*(const QString& Text)> Make;
    // Whether its caption is drawn in the window's text colour.
    bool WindowText;
    // Whether its size follows its caption (the file name label keeps the
    // size it was given and shortens the path to fit).
    bool SizesItself = true;
};

template <class W>
Kind Captioned(const char* Name, bool WindowText)
{
    return {Name,
            [](const QString& Text) {
                auto* Widget = new W;
                Widget->setCaption(Text);
                return Widget;
            },
            WindowText};
}

const Kind Kinds[] = {
    Captioned<TLabel3DWidget>("Label3D", true),
    Captioned<TBevelLabelWidget>("BevelLabel", true),
    Captioned<TLinkLabelWidget>("LinkLabel", false),
    Captioned<TGradientLabelWidget>("GradientLabel", false),
    {"FileNameLabel",
     [](const QString& Text) {
         auto* Widget = new TFileNameLabelWidget;
         Widget->setFileName(Text);
         return Widget;
     },
     true, false},
    {"Label3D made in code",
     [](const QString& Text) {
         auto* Label = new TLabel3D(nullptr);
         Label->SetCaption(Text);
         return Label->Handle();
     },
     true},
};

// A window with a QLabel and the label under it.
struct Window {
    explicit Window(const Kind& K, const QString& Text = Caption)
        : Peer(new QLabel(Text)), Label(K.Make(Text)), Layout(new QVBoxLayout(&Top))
    {
        Layout->addWidget(Peer);
        Layout->addWidget(Label);
    }
    void Settle()
    {
        Layout->activate();
        QApplication::processEvents();
    }
    // The colour most pixels of Widget's area have, as the window shows it.
    QRgb MostCommonColour(const QWidget* Widget)
    {
        const QImage Shot = Top.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect Area(Widget->mapTo(&Top, QPoint(0, 0)), Widget->size());
        QHash<QRgb, int> Counts;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
            for (int X = Area.left(); X <= Area.right(); ++X)
                ++Counts[Shot.pixel(X, Y)];
        QRgb Best = 0;
        for (auto It = Counts.cbegin(); It != Counts.cend(); ++It)
            if (It.value() > Counts.value(Best))
                Best = It.key();
        return Best;
    }
    // Whether some pixel of Widget's area is close to Colour.
    bool Shows(const QWidget* Widget, QColor Colour)
    {
        const QImage Shot = Top.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect Area(Widget->mapTo(&Top, QPoint(0, 0)), Widget->size());
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
            for (int X = Area.left(); X <= Area.right(); ++X) {
                const QColor P = Shot.pixelColor(X, Y);
                if (std::abs(P.red() - Colour.red()) + std::abs(P.green() - Colour.green())
                        + std::abs(P.blue() - Colour.blue())
                    < 60)
                    return true;
            }
        return false;
    }

    QWidget Top;
    QLabel* Peer;
    QWidget* Label;
    QVBoxLayout* Layout;
};

TEST(WidgetContract, TheHintComesFromTheCaptionNeverFromTheLayout)
{
    for (const Kind& K : Kinds) {
        SCOPED_TRACE(K.Name);
        Window W(K);
        W.Top.show();
        W.Settle();
        const QSize Hint = W.Label->sizeHint();
        EXPECT_GT(Hint.width(), 0);
        EXPECT_GT(Hint.height(), 0);
        for (const QSize Size : {QSize(800, 400), QSize(300, 200), QSize(800, 400)}) {
            W.Top.resize(Size);
            W.Settle();
            EXPECT_EQ(W.Label->sizeHint(), Hint) << Size.width() << "x" << Size.height();
            EXPECT_GE(W.Label->height(), Hint.height());
        }
        // adjustSize brings the window back to what its widgets ask for.
        W.Top.adjustSize();
        W.Settle();
        EXPECT_EQ(W.Label->height(), Hint.height());
        EXPECT_EQ(W.Top.size(), W.Top.sizeHint());
    }
}

TEST(WidgetContract, ALongerCaptionOrALargerFontGrowsTheLabelAsItGrowsAQLabel)
{
    for (const Kind& K : Kinds) {
        SCOPED_TRACE(K.Name);
        Window W(K);
        W.Top.show();
        W.Settle();
        const QSize Label = W.Label->size();
        const QSize Peer = W.Peer->size();
        if (!K.SizesItself)
            continue;

        QFont Larger = W.Top.font();
        Larger.setPixelSize(2 * QFontInfo(Larger).pixelSize());
        W.Top.setFont(Larger);
        W.Settle();
        W.Top.adjustSize();
        W.Settle();
        EXPECT_GT(W.Peer->height(), Peer.height());
        EXPECT_GT(W.Label->height(), Label.height());
        EXPECT_GT(W.Label->sizeHint().width(), Label.width());
        EXPECT_GE(W.Label->height(), W.Label->sizeHint().height());
    }
    // And back: the label shrinks with its caption.
    Window W(Kinds[0], QStringLiteral("A caption long enough to need room"));
    W.Top.show();
    W.Settle();
    const int Wide = W.Label->sizeHint().width();
    static_cast<TLabel3DWidget*>(W.Label)->setCaption(QStringLiteral("Short"));
    W.Settle();
    EXPECT_LT(W.Label->sizeHint().width(), Wide);
}

TEST(WidgetContract, AWrappedCaptionTakesTheHeightForTheWidth)
{
    const QString Text = QStringLiteral("A caption that a narrow window has to break into three or more lines");
    Window W(Kinds[0], Text);
    auto* Label = static_cast<TLabel3DWidget*>(W.Label);
    Label->setWordWrap(true);
    W.Peer->setWordWrap(true);
    W.Layout->addStretch();
    W.Top.resize(200, 400);
    W.Top.show();
    W.Settle();
    ASSERT_TRUE(Label->hasHeightForWidth());
    EXPECT_EQ(Label->height(), Label->heightForWidth(Label->width()));
    // Three lines, as the QLabel beside it in the same font: not the height
    // of the caption broken at every word, nor one line.
    EXPECT_NEAR(Label->height(), W.Peer->height(), 4);
    EXPECT_GT(Label->height(), 2 * Label->minimumSizeHint().height());
    EXPECT_LT(Label->minimumSizeHint().width(), Label->width());
    // Narrower, taller.
    W.Top.resize(120, 400);
    W.Settle();
    EXPECT_GT(Label->height(), Label->heightForWidth(180));
}

TEST(WidgetContract, ADarkPaletteAndAStyleSheetReachEveryLabel)
{
    const QColor Dark(32, 32, 40);
    for (const Kind& K : Kinds) {
        SCOPED_TRACE(K.Name);
        Window W(K);
        QPalette Palette = W.Top.palette();
        for (const QPalette::ColorRole Role : {QPalette::Window, QPalette::Base, QPalette::Button})
            Palette.setColor(Role, Dark);
        for (const QPalette::ColorRole Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            Palette.setColor(Role, Qt::white);
        W.Top.setPalette(Palette);
        W.Top.show();
        W.Settle();
        // No light box: the label's face is the window's, as the QLabel's.
        EXPECT_EQ(QColor(W.MostCommonColour(W.Label)), QColor(W.MostCommonColour(W.Peer)));
        EXPECT_EQ(QColor(W.MostCommonColour(W.Label)), Dark);
        if (!K.WindowText)
            continue;
        EXPECT_TRUE(W.Shows(W.Label, Qt::white));
        W.Top.setStyleSheet(QStringLiteral("color: yellow"));
        W.Settle();
        EXPECT_TRUE(W.Shows(W.Peer, Qt::yellow));
        EXPECT_TRUE(W.Shows(W.Label, Qt::yellow));
    }
}

TEST(WidgetContract, TheBuddyTakesTheFocusAtTheAccelerator)
{
    QWidget Top;
    auto* Layout = new QVBoxLayout(&Top);
    auto* Label = new TLabel3DWidget;
    Label->setCaption(QStringLiteral("&Name:"));
    auto* Name = new QLineEdit;
    auto* Other = new QLineEdit;
    Label->setBuddy(Name);
    EXPECT_EQ(Label->buddy(), Name);
    Layout->addWidget(Label);
    Layout->addWidget(Name);
    Layout->addWidget(Other);
    Top.show();
    QApplication::setActiveWindow(&Top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Top));
    Other->setFocus();
    QTest::keyClick(&Top, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(Name->hasFocus());
    EXPECT_TRUE(Name->text().isEmpty());

    // A new caption moves the accelerator; without a buddy there is none.
    Other->setFocus();
    Label->setCaption(QStringLiteral("&Full name:"));
    QTest::keyClick(&Top, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(Other->hasFocus());
    QTest::keyClick(&Top, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(Name->hasFocus());
    Other->setFocus();
    Label->setBuddy(nullptr);
    QTest::keyClick(&Top, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(Other->hasFocus());
}

template <class W>
std::function<TLabelWidget*()> Make()
{
    return [] { return new W; };
}

TEST(WidgetContract, AClickSentToTheWidgetClicksTheLabel)
{
    const std::pair<const char*, std::function<TLabelWidget*()>> Widgets[] = {
        {"Label3D", Make<TLabel3DWidget>()},
        {"BevelLabel", Make<TBevelLabelWidget>()},
        {"LinkLabel", Make<TLinkLabelWidget>()},
        {"GradientLabel", Make<TGradientLabelWidget>()},
        {"LedLabel", Make<TLedLabelWidget>()},
        {"DateTimeLabel", Make<TDateTimeLabelWidget>()},
        {"FileNameLabel", Make<TFileNameLabelWidget>()},
        {"VersionLabel", Make<TVersionLabelWidget>()},
        {"SysInfoLabel", Make<TSysInfoLabelWidget>()},
    };
    for (const auto& [Name, MakeWidget] : Widgets) {
        SCOPED_TRACE(Name);
        QWidget Top;
        auto* Layout = new QVBoxLayout(&Top);
        std::unique_ptr<TLabelWidget> Owned(MakeWidget());
        if (auto* Link = qobject_cast<TLinkLabelWidget*>(Owned.get()))
            Link->setOpenExternalLinks(false);
        Layout->addWidget(new QLabel(QStringLiteral("Beside")));
        Layout->addWidget(Owned.get());
        Top.show();
        QApplication::processEvents();
        QSignalSpy Clicked(Owned.get(), &TLabelWidget::clicked);
        QSignalSpy Double(Owned.get(), &TLabelWidget::doubleClicked);
        QTest::mouseClick(Owned.get(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(Clicked.count(), 1);
        QTest::mouseDClick(Owned.get(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(Double.count(), 1);
        Layout->removeWidget(Owned.get());
        Owned->setParent(nullptr);
    }
}

}  // namespace
