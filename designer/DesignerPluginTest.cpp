// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Loads the Designer plugin as Qt Designer does and uses the widgets it makes
// only through the meta-object, as Designer's property editor and uic's code
// do.
#include <gtest/gtest.h>

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QPluginLoader>
#include <QWidget>

#include <memory>

namespace {

// The plugin is loaded once for the suite and shared by its tests through two static pointers,
// while Widgets is filled again for each test, as GoogleTest makes a new fixture object each time.
// Tests reach a widget by class name through Create and compare its looks through Shot.
class DesignerPlugin : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Loader = new QPluginLoader(QStringLiteral(LP_DESIGNER_PLUGIN));
        // instance() loads the library on demand. Collection ends up null both when loading fails
        // and when the plugin's root object lacks the collection interface.
        Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Loader->instance());
    }
    static void TearDownTestSuite()
    {
        // Deleting a QPluginLoader does not unload its library, so unload() has to come first. It
        // also destroys the root object, which leaves Collection dangling until it is cleared
        // below.
        Loader->unload();
        delete Loader;
        Loader = nullptr;
        Collection = nullptr;
    }

    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the
        // collection without checking it again.
        ASSERT_NE(Collection, nullptr) << qPrintable(Loader->errorString());
        for (QDesignerCustomWidgetInterface* W : Collection->customWidgets())
            Widgets[W->name()] = W;
    }

    // Returns null for a name the plugin does not offer, since value() gives a null pointer for a
    // missing key. Callers pass a Form on the stack as Parent, which deletes the widget with
    // itself.
    QWidget* Create(const char* Name, QWidget* Parent)
    {
        QDesignerCustomWidgetInterface* Plugin = Widgets.value(QString::fromLatin1(Name));
        return Plugin ? Plugin->createWidget(Parent) : nullptr;
    }

    // grab() renders the widget without its being shown. The fixed pixel format lets two shots be
    // compared with QImage's own equality.
    static QImage Shot(QWidget* W) { return W->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    static inline QPluginLoader* Loader = nullptr;
    static inline QDesignerCustomWidgetCollectionInterface* Collection = nullptr;
    QMap<QString, QDesignerCustomWidgetInterface*> Widgets;
};

struct PaletteCase {
    const char* ClassName;
    int IconSize;
};

const PaletteCase Palette[] = {
    {"lp::TLabel3DWidget", 24},       {"lp::TBevelLabelWidget", 20},   {"lp::TLinkLabelWidget", 24},
    {"lp::TGradientLabelWidget", 24}, {"lp::TLedLabelWidget", 24},     {"lp::TDateTimeLabelWidget", 24},
    {"lp::TFileNameLabelWidget", 24}, {"lp::TVersionLabelWidget", 24}, {"lp::TSysInfoLabelWidget", 24},
};

TEST_F(DesignerPlugin, OffersTheNineLabelsInOneGroupWithTheirPalettePictures)
{
    // Equal counts, together with each listed name being found below, mean the plugin offers these
    // classes and no others.
    ASSERT_EQ(Widgets.size(), std::size(Palette));
    for (const PaletteCase& C : Palette) {
        SCOPED_TRACE(C.ClassName);
        QDesignerCustomWidgetInterface* W = Widgets.value(QString::fromLatin1(C.ClassName));
        ASSERT_NE(W, nullptr);
        EXPECT_EQ(W->group(), QStringLiteral("LabelPack"));
        EXPECT_FALSE(W->isContainer());
        EXPECT_EQ(W->includeFile(), QStringLiteral("labelpack/LabelWidgets.h"));
        EXPECT_TRUE(W->domXml().contains(QStringLiteral("class=\"%1\"").arg(W->name())));
        const QIcon Icon = W->icon();
        ASSERT_FALSE(Icon.isNull());
        // The list must match whole: an icon with a second size fails too.
        EXPECT_EQ(Icon.availableSizes(), QList<QSize>{QSize(C.IconSize, C.IconSize)});
        // Drawn, not blank: some pixel is opaque.
        const QImage Picture = Icon.pixmap(C.IconSize).toImage().convertToFormat(QImage::Format_ARGB32);
        bool Drawn = false;
        for (int Y = 0; Y < Picture.height() && !Drawn; ++Y)
            for (int X = 0; X < Picture.width() && !Drawn; ++X)
                Drawn = qAlpha(Picture.pixel(X, Y)) == 255;
        EXPECT_TRUE(Drawn);
    }
}

// A property Designer's editor writes, after Setup has given the label
// something to show; the label must take it (read back through the label's
// getter) and look different.
struct PropertyCase {
    const char* ClassName;
    // Null when the label already shows something without preparation; SetupValue is then ignored.
    const char* SetupName;
    QVariant SetupValue;
    const char* Name;
    QVariant Value;
};

const PropertyCase Properties[] = {
    {"lp::TLabel3DWidget", "caption", QStringLiteral("Label3D"), "style3D", QStringLiteral("eRaised")},
    {"lp::TBevelLabelWidget", "caption", QStringLiteral("Bevel"), "bevelStyle", QStringLiteral("blRaised")},
    {"lp::TLinkLabelWidget", "caption", QStringLiteral("Link"), "fontColor", QColor(Qt::red)},
    {"lp::TGradientLabelWidget", "caption", QStringLiteral("Gradient"), "startColor", QColor(Qt::red)},
    {"lp::TLedLabelWidget", nullptr, {}, "value", 42},
    {"lp::TDateTimeLabelWidget", nullptr, {}, "formatDate", QStringLiteral("fdFull")},
    {"lp::TFileNameLabelWidget", nullptr, {}, "fileName", QStringLiteral("/usr/share/doc/readme.txt")},
    {"lp::TVersionLabelWidget", nullptr, {}, "showTitle", false},
    {"lp::TSysInfoLabelWidget", nullptr, {}, "veiwSysInfo", QStringLiteral("svMemoryLoad")},
};

// Brings a value read back and the table's value to one form: an enumeration reads back as its own
// type while the table holds the key's name, and a colour becomes text such as #ff0000.
QString Text(const QVariant& V)
{
    return V.typeId() == QMetaType::QColor ? V.value<QColor>().name() : V.toString();
}

TEST_F(DesignerPlugin, CreatedLabelsTakeTheirMainPropertiesThroughTheMetaObject)
{
    for (const PropertyCase& C : Properties) {
        SCOPED_TRACE(C.ClassName);
        QWidget Form;
        QWidget* W = Create(C.ClassName, &Form);
        ASSERT_NE(W, nullptr);
        EXPECT_EQ(W->parentWidget(), &Form);
        if (C.SetupName) {
            ASSERT_TRUE(W->setProperty(C.SetupName, C.SetupValue));
        }
        // Taken after the setup property is written, so a later difference in the picture comes
        // from the tested property alone.
        const QImage Before = Shot(W);
        ASSERT_NE(W->property(C.Name), C.Value);
        // setProperty() returns false for a name the class does not declare, even though it then
        // stores a dynamic property, so a misspelt name is caught here.
        ASSERT_TRUE(W->setProperty(C.Name, C.Value));
        EXPECT_EQ(Text(W->property(C.Name)), Text(C.Value));
        EXPECT_NE(Shot(W), Before);
    }
}

TEST_F(DesignerPlugin, ValuesOutsideAnEnumerationOrInvalidColoursLeaveTheLabelAsItWas)
{
    QWidget Form;
    QWidget* W = Create("lp::TLabel3DWidget", &Form);
    ASSERT_NE(W, nullptr);
    W->setProperty("caption", QStringLiteral("Label3D"));
    W->setProperty("style3D", QStringLiteral("eLowered"));
    const QImage Before = Shot(W);
    // The results of these writes are not checked; what counts is the state and picture
    // afterwards. textLayout was not set before, so tlTop below is its starting value.
    W->setProperty("style3D", 99);
    W->setProperty("textLayout", -1);
    W->setProperty("fontColor", QColor());
    EXPECT_EQ(Text(W->property("style3D")), QStringLiteral("eLowered"));
    EXPECT_EQ(Text(W->property("textLayout")), QStringLiteral("tlTop"));
    EXPECT_EQ(Shot(W), Before);
}

TEST_F(DesignerPlugin, TheWidgetFollowsTheSizeItsLabelTakes)
{
    QWidget Form;
    QWidget* Led = Create("lp::TLedLabelWidget", &Form);
    ASSERT_NE(Led, nullptr);
    Led->setProperty("value", 12345);
    Shot(Led);  // the LED label takes its width when it paints
    // Five digits at 15 pixels each make 75.
    EXPECT_EQ(Led->width(), 5 * 15);
    EXPECT_EQ(Led->sizeHint().width(), 5 * 15);

    // The widget's font is the label's: a taller one makes the auto-sized
    // caption, and with it the widget, taller.
    QWidget* Label = Create("lp::TLabel3DWidget", &Form);
    ASSERT_NE(Label, nullptr);
    Label->setProperty("caption", QStringLiteral("Label3D"));
    const int Height = Label->height();
    QFont Font = Label->font();
    Font.setPixelSize(40);
    Label->setFont(Font);
    // The margin of 20 pixels keeps a small rounding change in height from passing as growth.
    EXPECT_GT(Label->height(), Height + 20);
    EXPECT_EQ(Label->sizeHint(), Label->size());
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so this must be set before; no
    // display is needed then. The application object must in turn exist before a test creates a
    // widget.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
