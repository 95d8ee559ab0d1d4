// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Each QML item against its widget with the same properties: the pixels of
// the item in a window of the software scene graph must equal those of the
// widget rendered into an image, at the ratio the process runs at
// (QT_SCALE_FACTOR, set by CTest to 1 and to 2).
#include "LabelWidgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMetaEnum>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

namespace {

struct TPixelCase {
    const char* Type;
    std::function<QWidget*()> MakeWidget;
    QVariantMap Properties;
};

void PrintTo(const TPixelCase& Case, std::ostream* Out) { *Out << Case.Type; }

const TPixelCase Cases[] = {
    {"Label3D", [] { return new lp::TLabel3DWidget; }, {{"caption", "Raised 3D"}, {"style3D", 2}}},
    {"Label3D", [] { return new lp::TLabel3DWidget; }, {{"caption", "&Lowered"}, {"style3D", 1}, {"transparent", true}}},
    {"BevelLabel", [] { return new lp::TBevelLabelWidget; }, {{"caption", "Bevel"}, {"alignment", int(Qt::AlignHCenter)}}},
    {"LinkLabel", [] { return new lp::TLinkLabelWidget; }, {{"caption", "A link"}, {"command", "x"}}},
    {"GradientLabel", [] { return new lp::TGradientLabelWidget; }, {{"caption", "Gradient"}, {"count", 5}}},
    {"LedLabel", [] { return new lp::TLedLabelWidget; }, {{"value", 1907}}},
    {"DateTimeLabel", [] { return new lp::TDateTimeLabelWidget; }, {{"active", false}}},
    {"FileNameLabel", [] { return new lp::TFileNameLabelWidget; }, {{"fileName", "/usr/share/doc/labelpack/README"}}},
    {"VersionLabel", [] { return new lp::TVersionLabelWidget; }, {{"showTitle", true}}},
    {"SysInfoLabel", [] { return new lp::TSysInfoLabelWidget; }, {{"veiwSysInfo", 0}}},
};

class ItemPixelsTest : public testing::TestWithParam<TPixelCase> {};

TEST_P(ItemPixelsTest, ItemShowsTheWidgetsPixels)
{
    const TPixelCase& Case = GetParam();
    const QColor Background(0x40, 0x80, 0xC0);

    // The widget stands on a window of the colour the item's window shows
    // behind it: a label that follows its parent's colour paints that
    // window's face, and an item paints none, so both show Background.
    QWidget Behind;
    QPalette Palette = Behind.palette();
    Palette.setColor(QPalette::Window, Background);
    Behind.setPalette(Palette);
    QWidget* Widget = Case.MakeWidget();
    Widget->setParent(&Behind);
    for (auto It = Case.Properties.begin(); It != Case.Properties.end(); ++It)
        ASSERT_TRUE(Widget->setProperty(It.key().toUtf8(), It.value())) << It.key().toStdString();

    QQmlEngine Engine;
    Engine.addImportPath(QStringLiteral(LP_QML_IMPORT_DIR));
    QQmlComponent Component(&Engine);
    Component.setData(QByteArray("import LabelPack\n") + Case.Type + " {}\n", QUrl());
    std::unique_ptr<QObject> Made(Component.create());
    ASSERT_TRUE(Made) << Component.errorString().toStdString();
    auto* Item = qobject_cast<QQuickItem*>(Made.get());
    ASSERT_TRUE(Item);
    for (auto It = Case.Properties.begin(); It != Case.Properties.end(); ++It)
        ASSERT_TRUE(Item->setProperty(It.key().toUtf8(), It.value())) << It.key().toStdString();

    // A paint may make a label give itself a size (the bevel label grows to
    // its caption's height): both are painted once first, and compared as
    // they show from then on. The window lies away from the pointer, which
    // would otherwise rest over the link label and light it up.
    QImage Scratch(Widget->size(), QImage::Format_RGB32);
    Widget->render(&Scratch);
    QQuickWindow Window;
    Window.setColor(Background);
    Window.setPosition(QCursor::pos() + QPoint(100, 100));
    Window.resize(qRound(Item->width()), qRound(Item->height()));
    Item->setParentItem(Window.contentItem());
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Window.grabWindow();

    // A widget outside a layout takes the label's size; the item's width and
    // height follow its implicit size.
    const QSize Size = Widget->size();
    ASSERT_EQ(QSize(qRound(Item->width()), qRound(Item->height())), Size);
    Window.resize(Size);
    const qreal Ratio = Window.effectiveDevicePixelRatio();
    const QImage Shown = Window.grabWindow().convertToFormat(QImage::Format_RGB32);

    QImage Drawn((QSizeF(Size) * Ratio).toSize(), QImage::Format_RGB32);
    Drawn.setDevicePixelRatio(Ratio);
    Drawn.fill(Qt::black);
    Behind.resize(Size);
    Behind.render(&Drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    ASSERT_EQ(Shown.size(), Drawn.size()) << "ratio " << Ratio;
    int Differ = 0;
    QString First;
    for (int Y = 0; Y < Drawn.height(); ++Y)
        for (int X = 0; X < Drawn.width(); ++X) {
            if (Shown.pixel(X, Y) == Drawn.pixel(X, Y))
                continue;
            if (!Differ++)
                First = QString("first at %1, %2: item %3, widget %4")
                            .arg(X)
                            .arg(Y)
                            .arg(Shown.pixel(X, Y), 8, 16)
                            .arg(Drawn.pixel(X, Y), 8, 16);
        }
    if (Differ && qEnvironmentVariableIsSet("LP_PIXELS_DUMP")) {
        Shown.save(QString("/tmp/item-%1.png").arg(Case.Type));
        Drawn.save(QString("/tmp/widget-%1.png").arg(Case.Type));
    }
    EXPECT_EQ(Differ, 0) << Case.Type << " at ratio " << Ratio << ": " << Differ << " of "
                         << Drawn.width() * Drawn.height() << " pixels differ, " << First.toStdString();
    // Something was painted besides the background.
    QImage Plain(Drawn.size(), Drawn.format());
    Plain.setDevicePixelRatio(Ratio);
    Plain.fill(Background);
    EXPECT_NE(Drawn, Plain) << Case.Type;
}

INSTANTIATE_TEST_SUITE_P(Items, ItemPixelsTest, testing::ValuesIn(Cases));

// The pointer shape over an item is the one its label sets: the link label's
// hand while the pointer is over it, the arrow again once it has left.
TEST(ItemInput, LinkShowsItsHandWhileHovered)
{
    QQmlEngine Engine;
    Engine.addImportPath(QStringLiteral(LP_QML_IMPORT_DIR));
    QQmlComponent Component(&Engine);
    Component.setData("import LabelPack\nLinkLabel { x: 20; y: 20; caption: \"A link\" }\n", QUrl());
    std::unique_ptr<QObject> Made(Component.create());
    ASSERT_TRUE(Made) << Component.errorString().toStdString();
    auto* Item = qobject_cast<QQuickItem*>(Made.get());
    QQuickWindow Window;
    Window.resize(200, 100);
    Window.setPosition(QCursor::pos() + QPoint(100, 100));
    Item->setParentItem(Window.contentItem());
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QTest::mouseMove(&Window, QPoint(190, 90));
    EXPECT_EQ(Item->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&Window, QPoint(25, 25));
    EXPECT_EQ(Item->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&Window, QPoint(190, 90));
    EXPECT_EQ(Item->cursor().shape(), Qt::ArrowCursor);
}

// An item paints with the palette in force on it, as a widget paints with
// its own: Qt Quick's, set on an item above it, and every later change of it.
// A caption's colour is at first the system's window text, the palette's Text.
TEST(ItemPalette, CaptionTakesTheColourOfThePaletteAboveIt)
{
    QQmlEngine Engine;
    Engine.addImportPath(QStringLiteral(LP_QML_IMPORT_DIR));
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick\nimport LabelPack\n"
                      "Item { width: 120; height: 40; palette.text: \"red\"\n"
                      "    Label3D { caption: \"XXXX\"; font.pointSize: 20 } }\n",
                      QUrl());
    std::unique_ptr<QObject> Made(Component.create());
    ASSERT_TRUE(Made) << Component.errorString().toStdString();
    auto* Box = qobject_cast<QQuickItem*>(Made.get());
    QQuickWindow Window;
    Window.setColor(Qt::white);
    Window.resize(120, 40);
    Window.setPosition(QCursor::pos() + QPoint(100, 100));
    Box->setParentItem(Window.contentItem());
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    auto Count = [&Window](QColor Colour) {
        const QImage Shown = Window.grabWindow().convertToFormat(QImage::Format_RGB32);
        int N = 0;
        for (int Y = 0; Y < Shown.height(); ++Y)
            for (int X = 0; X < Shown.width(); ++X)
                N += Shown.pixel(X, Y) == Colour.rgb();
        return N;
    };
    EXPECT_GT(Count(Qt::red), 20);
    QObject* Palette = Box->property("palette").value<QObject*>();
    ASSERT_TRUE(Palette);
    ASSERT_TRUE(Palette->setProperty("text", QColor(Qt::blue)));
    EXPECT_EQ(Count(Qt::red), 0);
    EXPECT_GT(Count(Qt::blue), 20);
}

// Each enumeration of an item has its twin of the names QML reads: the same
// values, each name the stored one with a capital first letter.
TEST(ItemEnums, EachHasItsCapitalisedTwin)
{
    QQmlEngine Engine;
    Engine.addImportPath(QStringLiteral(LP_QML_IMPORT_DIR));
    for (const TPixelCase& Case : Cases) {
        QQmlComponent Component(&Engine);
        Component.setData(QByteArray("import LabelPack\n") + Case.Type + " {}\n", QUrl());
        std::unique_ptr<QObject> Made(Component.create());
        ASSERT_TRUE(Made) << Component.errorString().toStdString();
        const QMetaObject* Meta = Made->metaObject();
        int Twins = 0;
        // Past Qt Quick's own enumerations.
        for (int I = QQuickPaintedItem::staticMetaObject.enumeratorCount(); I < Meta->enumeratorCount(); ++I) {
            const QMetaEnum Stored = Meta->enumerator(I);
            const int Twin = Meta->indexOfEnumerator(QByteArray(Stored.name()) + "Value");
            if (QByteArray(Stored.name()).endsWith("Value"))
                continue;
            ASSERT_GE(Twin, 0) << Case.Type << "::" << Stored.name();
            const QMetaEnum Qml = Meta->enumerator(Twin);
            ASSERT_EQ(Qml.keyCount(), Stored.keyCount()) << Case.Type << "::" << Stored.name();
            for (int K = 0; K < Stored.keyCount(); ++K) {
                QByteArray Name = Stored.key(K);
                Name[0] = char(QChar::toUpper(uint(Name[0])));
                EXPECT_EQ(Qml.key(K), Name) << Case.Type;
                EXPECT_EQ(Qml.value(K), Stored.value(K)) << Case.Type << "::" << Name.constData();
            }
            ++Twins;
        }
        EXPECT_GE(Twins, 1) << Case.Type << " has no enumeration";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication App(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
