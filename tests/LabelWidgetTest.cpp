// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The labels' Qt widgets as a Qt programmer uses them: change signals, click
// and link signals, and a Qt property for every published property a Qt
// widget does not already stand for.
#include "LabelWidgets.h"

#include "Shell.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <set>

using namespace lp;

namespace {

struct WidgetKind {
    const char* Name;
    std::function<TLabelWidget*()> Make;
};

template <class W>
WidgetKind Kind(const char* Name)
{
    return {Name, [] { return new W; }};
}

const WidgetKind Kinds[] = {
    Kind<TLabel3DWidget>("Label3D"),           Kind<TBevelLabelWidget>("BevelLabel"),
    Kind<TLinkLabelWidget>("LinkLabel"),       Kind<TGradientLabelWidget>("GradientLabel"),
    Kind<TLedLabelWidget>("LedLabel"),         Kind<TDateTimeLabelWidget>("DateTimeLabel"),
    Kind<TFileNameLabelWidget>("FileNameLabel"), Kind<TVersionLabelWidget>("VersionLabel"),
    Kind<TSysInfoLabelWidget>("SysInfoLabel"),
};

// The widgets' own properties: those after QWidget's.
std::vector<QMetaProperty> OwnProperties(const QObject& Object)
{
    std::vector<QMetaProperty> Own;
    const QMetaObject* Meta = Object.metaObject();
    for (int I = QWidget::staticMetaObject.propertyCount(); I < Meta->propertyCount(); ++I)
        Own.push_back(Meta->property(I));
    return Own;
}

// A value of Property's type other than Current.
QVariant OtherValue(const QMetaProperty& Property, const QVariant& Current)
{
    if (Property.isEnumType()) {
        const QMetaEnum Enum = Property.enumerator();
        for (int K = 0; K < Enum.keyCount(); ++K)
            if (Enum.value(K) != Current.toInt())
                return QString::fromLatin1(Enum.key(K));
        return {};
    }
    switch (Property.typeId()) {
    case QMetaType::Bool:
        return !Current.toBool();
    case QMetaType::Int:
        return Current.toInt() + 1;
    case QMetaType::QString:
        return Current.toString() + QStringLiteral("/x");
    case QMetaType::QColor:
        return Current.value<QColor>() == QColor(1, 2, 3) ? QColor(4, 5, 6) : QColor(1, 2, 3);
    case QMetaType::QStringList:
        return Current.toStringList() << QStringLiteral("Another title:");
    default:
        return {};
    }
}

TEST(LabelWidgetSignals, EveryPropertyHasAChangeSignalThatOnlyARealChangeEmits)
{
    for (const WidgetKind& K : Kinds) {
        SCOPED_TRACE(K.Name);
        std::unique_ptr<TLabelWidget> W(K.Make());
        for (const QMetaProperty& Property : OwnProperties(*W)) {
            SCOPED_TRACE(Property.name());
            // A reference to another widget (the buddy), as QLabel's, has none.
            if (Property.metaType().flags() & QMetaType::PointerToQObject)
                continue;
            ASSERT_TRUE(Property.hasNotifySignal());
            EXPECT_EQ(Property.notifySignal().name(), QByteArray(Property.name()) + "Changed");
            if (!Property.isWritable())
                continue;
            QSignalSpy Spy(W.get(), Property.notifySignal());
            const QVariant Other = OtherValue(Property, Property.read(W.get()));
            ASSERT_TRUE(Other.isValid());
            ASSERT_TRUE(Property.write(W.get(), Other));
            ASSERT_EQ(Spy.count(), 1);
            // The signal carries the value stored, read back as Qt reads it.
            EXPECT_EQ(Spy.at(0).at(0), Property.read(W.get()));
            ASSERT_TRUE(Property.write(W.get(), Property.read(W.get())));
            EXPECT_EQ(Spy.count(), 1);
        }
    }
}

// Changes that come from the label, not from a setter of the widget.
TEST(LabelWidgetSignals, ChangesTheLabelMakesItselfAreAnnouncedOnce)
{
    class FixedClock : public TTimeSource {
    public:
        QDateTime Now() const override { return Time; }
        QDateTime Time{QDate(2024, 3, 5), QTime(10, 20, 30)};
    } Clock;
    SetTimeSource(&Clock);
    {
        TDateTimeLabelWidget DateTime;
        DateTime.Label().UpdateText();
        QSignalSpy Caption(&DateTime, &TDateTimeLabelWidget::captionChanged);
        DateTime.Label().UpdateText();  // the same second: nothing new
        EXPECT_EQ(Caption.count(), 0);
        Clock.Time = Clock.Time.addSecs(1);
        DateTime.Label().UpdateText();  // what the clock's tick does
        ASSERT_EQ(Caption.count(), 1);
        EXPECT_EQ(Caption.at(0).at(0).toString(), DateTime.Label().Caption());
    }
    SetTimeSource(nullptr);

    // The LED label takes its width from its digits when it paints.
    TLedLabelWidget Led;
    Led.Label().SetValue(12345);
    QSignalSpy Size(&Led, &TLabelWidget::labelSizeChanged);
    QSignalSpy Value(&Led, &TLedLabelWidget::valueChanged);
    Led.Label().SetValue(-7);
    EXPECT_EQ(Value.count(), 1);
    Led.grab();
    ASSERT_EQ(Size.count(), 1);
    EXPECT_EQ(Size.at(0).at(0).toSize().width(), 2 * 15);
    Led.grab();
    EXPECT_EQ(Size.count(), 1);

    // The link label lights up in its focus colour under the mouse.
    TLinkLabelWidget Link;
    Link.setCaption(QStringLiteral("Link"));
    QSignalSpy FontColor(&Link, &TLinkLabelWidget::fontColorChanged);
    QEvent Enter(QEvent::Enter);
    QCoreApplication::sendEvent(Link.Control().Handle(), &Enter);
    ASSERT_EQ(FontColor.count(), 1);
    EXPECT_EQ(FontColor.at(0).at(0).value<QColor>(), Link.focusColor());
}

// A receiver that changes another property meanwhile gets both announced,
// each once.
TEST(LabelWidgetSignals, AChangeMadeByAReceiverIsAnnouncedAfterTheFirst)
{
    TLabel3DWidget W;
    QSignalSpy Style(&W, &TLabel3DWidget::style3DChanged);
    QObject::connect(&W, &TLabel3DWidget::captionChanged, &W,
                     [&W] { W.setStyle3D(TLabel3DWidget::eRaised); });
    W.setCaption(QStringLiteral("Changed"));
    EXPECT_EQ(Style.count(), 1);
    EXPECT_EQ(W.style3D(), TLabel3DWidget::eRaised);
}

void SendMouse(QWidget* Host, QEvent::Type Type)
{
    QMouseEvent Event(Type, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Host, &Event);
}

void DoubleClick(QWidget* Host)
{
    SendMouse(Host, QEvent::MouseButtonPress);
    SendMouse(Host, QEvent::MouseButtonRelease);
    SendMouse(Host, QEvent::MouseButtonDblClick);
    SendMouse(Host, QEvent::MouseButtonRelease);
}

TEST(LabelWidgetSignals, EveryWidgetSignalsClicksAndDoubleClicks)
{
    for (const WidgetKind& K : Kinds) {
        SCOPED_TRACE(K.Name);
        std::unique_ptr<TLabelWidget> W(K.Make());
        // Something to click on: a self-drawn label without a caption has no
        // size.
        W->setProperty("caption", QStringLiteral("Click"));
        ASSERT_GT(W->Control().Width(), 2);
        QSignalSpy Clicked(W.get(), &TLabelWidget::clicked);
        QSignalSpy DoubleClicked(W.get(), &TLabelWidget::doubleClicked);
        DoubleClick(W->Control().Handle());
        EXPECT_EQ(Clicked.count(), 1);
        EXPECT_EQ(DoubleClicked.count(), 1);
    }
}

class RecordingShell : public TShell {
public:
    void Open(const QString& File, int) override { Opened.push_back(File); }
    std::vector<QString> Opened;
};

TEST(LabelWidgetSignals, TheLinkIsAnnouncedAndOpenedOnlyWhileTheWidgetOpensLinks)
{
    RecordingShell Opener;
    SetShell(&Opener);
    TLinkLabelWidget Link;
    Link.setCaption(QStringLiteral("Link"));
    Link.setCommand(QStringLiteral("https://example.com/; rm -rf ~"));
    EXPECT_TRUE(Link.openExternalLinks());
    QSignalSpy Activated(&Link, &TLinkLabelWidget::linkActivated);

    struct Case {
        TLinkLabelWidget::ClickAction Action;
        bool Opens;
        int Activations;  // after a double click: a click, then the double click
        int Openings;
    };
    const Case Cases[] = {
        {TLinkLabelWidget::acNone, true, 0, 0},  {TLinkLabelWidget::acClick, true, 1, 1},
        {TLinkLabelWidget::acDblClick, true, 1, 1}, {TLinkLabelWidget::acClick, false, 1, 0},
        {TLinkLabelWidget::acDblClick, false, 1, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(C.Action) << " opens " << C.Opens);
        Link.setClickAction(C.Action);
        Link.setOpenExternalLinks(C.Opens);
        Activated.clear();
        Opener.Opened.clear();
        DoubleClick(Link.Control().Handle());
        ASSERT_EQ(Activated.count(), C.Activations);
        for (const QList<QVariant>& Args : Activated)
            EXPECT_EQ(Args.at(0).toString(), Link.command());
        ASSERT_EQ(static_cast<int>(Opener.Opened.size()), C.Openings);
        for (const QString& File : Opener.Opened)
            EXPECT_EQ(File, Link.command());
    }
    SetShell(nullptr);
}

// What a Qt widget already has stands for these published properties (its
// geometry, layout, cursor, states and font; a focus control is a component
// of a stored form, which a Qt form does not have); every
// other one is a Qt property of the widget, named as the label names it with
// a lower-case first letter (a nested object's properties by their own
// names, the shadow settings with "shadow" before them).
const std::set<QString> StandsInQt = {
    QStringLiteral("Left"),    QStringLiteral("Top"),        QStringLiteral("Width"),
    QStringLiteral("Height"),  QStringLiteral("Align"),      QStringLiteral("Cursor"),
    QStringLiteral("Enabled"), QStringLiteral("Visible"),    QStringLiteral("Font"),
    QStringLiteral("ParentFont"), QStringLiteral("FocusControl"), QStringLiteral("Hint"),
    // A Qt layout places and stretches a widget, and its minimum and maximum
    // sizes bound it.
    QStringLiteral("Anchors"), QStringLiteral("Constraints"),
    // Dragging between the pack's own controls; a Qt program drags with Qt's
    // drag and drop.
    QStringLiteral("DragCursor"), QStringLiteral("DragKind"), QStringLiteral("DragMode"),
    // A Qt widget has its own context menus: contextMenuPolicy and
    // customContextMenuRequested.
    QStringLiteral("PopupMenu"),
    // The widget's layoutDirection is the reading direction, and its toolTip
    // shows as any widget's.
    QStringLiteral("BiDiMode"), QStringLiteral("ParentBiDiMode"), QStringLiteral("ShowHint"),
    QStringLiteral("ParentShowHint"),
};

QString QtName(const QString& Object, const QString& Name)
{
    QString Qt = Name;
    Qt[0] = Qt[0].toLower();
    if (Object == QStringLiteral("ShadowProps") && !Name.startsWith(QStringLiteral("Shadow")))
        Qt = QStringLiteral("shadow") + Name;
    // QWidget::layout() is the widget's Qt layout.
    if (Object.isEmpty() && Name == QStringLiteral("Layout"))
        Qt = QStringLiteral("textLayout");
    return Qt;
}

TEST(LabelWidgetProperties, EveryPublishedPropertyIsAQtPropertyWithTheLabelsValue)
{
    for (const WidgetKind& K : Kinds) {
        SCOPED_TRACE(K.Name);
        std::unique_ptr<TLabelWidget> W(K.Make());
        const TClassInfo* Info = ClassInfoOf(W->Control());
        ASSERT_NE(Info, nullptr);
        for (const TPropInfo* Prop : Info->All()) {
            if (Prop->Kind == TPropKind::Event || StandsInQt.count(Prop->Name))
                continue;
            struct Published {
                QString Name;
                const TPropInfo* Source;
                const TObject* Owner;
            };
            std::vector<Published> Names;
            if (Prop->Kind == TPropKind::Object) {
                TPersistent* Nested = Prop->Object(W->Control());
                const TClassInfo* NestedInfo = ClassInfoOf(*Nested);
                ASSERT_NE(NestedInfo, nullptr);
                for (const TPropInfo* Inner : NestedInfo->All())
                    Names.push_back({QtName(Prop->Name, Inner->Name), Inner, Nested});
            } else {
                Names.push_back({QtName(QString(), Prop->Name), Prop, &W->Control()});
            }
            for (const auto& [Name, Source, Owner] : Names) {
                SCOPED_TRACE(Name.toStdString());
                const int Index = W->metaObject()->indexOfProperty(Name.toLatin1().constData());
                ASSERT_GE(Index, 0) << "no Qt property";
                const QMetaProperty Property = W->metaObject()->property(Index);
                EXPECT_TRUE(Property.isWritable());
                EXPECT_TRUE(Property.isDesignable());
                // Designer starts from the label's own values.
                const QVariant Value = Property.read(W.get());
                const TValue Stored = Source->Get(*Owner);
                switch (Source->Kind) {
                case TPropKind::Strings:
                    EXPECT_EQ(Value.toStringList(), std::get<QStringList>(Stored));
                    break;
                case TPropKind::String:
                    EXPECT_EQ(Value.toString(), std::get<QString>(Stored));
                    break;
                case TPropKind::Boolean:
                    EXPECT_EQ(Value.toBool(), std::get<bool>(Stored));
                    break;
                case TPropKind::Enum:
                    if (Name == QStringLiteral("alignment")) {
                        // Qt's flags: left, right, centred.
                        static const Qt::Alignment Flags[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
                        EXPECT_EQ(Value.value<Qt::Alignment>(), Flags[std::get<int64_t>(Stored)]);
                    } else {
                        EXPECT_EQ(Value.toInt(), std::get<int64_t>(Stored));
                    }
                    break;
                default:
                    break;
                }
            }
        }
    }
}

}  // namespace

// Designer's and a program's toolTip is the label's Hint, and shows as any
// widget's tooltip does: the label's own hint switches are not the widget's.
TEST(LabelWidgetProperties, ToolTipIsTheLabelsHint)
{
    TLabel3DWidget W;
    W.setToolTip(QStringLiteral("Raised"));
    EXPECT_EQ(W.Label().Hint(), QStringLiteral("Raised"));
    W.setToolTip(QString());
    EXPECT_TRUE(W.Label().Hint().isEmpty());

    EXPECT_FALSE(W.property("showHint").isValid());
    EXPECT_FALSE(W.property("parentShowHint").isValid());
}
