// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The labels' Qt properties, written once for every Qt face of a label: the
// widgets (widgets/) and the Qt Quick items (qml/) expand the same lists, so
// a property has one name, type, enumeration and change signal everywhere.
// A class that expands them provides Label() (the label), Held() where a list
// names it, and LabelChanged() (announce what changed); Host names the class
// whose TextLayout enumeration a textLayout property takes.
#pragma once

#include "Colors.h"
#include "ControlEvents.h"
#include "ControlTypes.h"

#include <QColor>
#include <QMetaEnum>
#include <QStringList>

#include <type_traits>

namespace lp {

// How a Qt property's value stands for a label's: colours convert, an
// enumeration passes its number, the rest pass as they are. Valid is false
// for a value Qt may hand in that means nothing to the label: an invalid
// colour (a cleared property editor) or an integer no enumerator names.
template <class Q>
struct TQtValue {
    //! Whether Value means something to the label.
    static bool Valid(const Q& Value)
    {
        if constexpr (std::is_enum_v<Q>)
            return QMetaEnum::fromType<Q>().valueToKey(static_cast<int>(Value)) != nullptr;
        return true;
    }
    //! The Qt property's value of the label's Value.
    template <class V>
    static Q FromLabel(const V& Value) { return static_cast<Q>(Value); }
    //! The label's value of the Qt property's Value.
    template <class V>
    static V ToLabel(const Q& Value) { return static_cast<V>(Value); }
};

// The Qt property's value of Object's getter.
template <class Q, class O, class C, class R>
inline Q ReadAs(const O& Object, R (C::*Get)() const)
{
    return TQtValue<Q>::FromLabel((Object.*Get)());
}
// Hands Value to Object's setter when it means something to the label.
// An error the label raises is shown as the message loop shows it, never
// thrown into Qt: as SafeCall does, written out here, as wrapping each of the
// many setters in a std::function cost every program that includes the
// widgets a third more compile time.
template <class Q, class O, class C, class A>
inline void WriteAs(O& Object, void (C::*Set)(A), const Q& Value)
{
    if (!TQtValue<Q>::Valid(Value))
        return;
    try {
        (Object.*Set)(TQtValue<Q>::template ToLabel<std::decay_t<A>>(Value));
    } catch (const std::exception& Error) {
        HandleException(Error);
    }
}

//! Colours: a system colour of the label reads as the palette's colour now.
template <>
struct TQtValue<QColor> {
    //! An invalid colour (a cleared editor) means nothing to the label.
    static bool Valid(const QColor& Value) { return Value.isValid(); }
    //! The colour the label's Value stands for.
    static QColor FromLabel(TColor Value) { return ToQColor(Value); }
    //! The label's colour of Value.
    template <class V>
    static V ToLabel(const QColor& Value) { return FromQColor(Value); }
};

//! Alignment: Qt's horizontal flags for the label's alignment (leading and
//! trailing as left and right; justified as left).
template <>
struct TQtValue<Qt::Alignment> {
    //! Any horizontal flag means something; vertical ones are the caption's
    //! textLayout.
    static bool Valid(Qt::Alignment) { return true; }
    //! The flag of the label's alignment.
    static Qt::Alignment FromLabel(TAlignment Value)
    {
        return Value == taRightJustify ? Qt::AlignRight : Value == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    }
    //! The label's alignment of Value's horizontal flags.
    template <class V>
    static V ToLabel(Qt::Alignment Value)
    {
        if (Value & (Qt::AlignRight | Qt::AlignTrailing))
            return taRightJustify;
        return (Value & Qt::AlignHCenter) ? taCenter : taLeftJustify;
    }
};

//! Cursors: Qt's pointer shapes for the label's cursors.
template <>
struct TQtValue<Qt::CursorShape> {
    //! A shape that a cursor of the label stands for.
    static bool Valid(Qt::CursorShape Value) { return CursorOfShape(Value).has_value(); }
    //! The shape of the label's cursor.
    static Qt::CursorShape FromLabel(TCursor Value) { return CursorShape(Value); }
    //! The label's cursor of Value.
    template <class V>
    static V ToLabel(Qt::CursorShape Value) { return CursorOfShape(Value).value_or(crDefault); }
};

}  // namespace lp

#define LP_UNPAREN(...) __VA_ARGS__

// An enumeration of a widget's properties, known to the meta-object by its
// identifiers: Stored, the names stored forms use, in parentheses; Qml, the
// same names for the Qt Quick items, which the widgets do not have.
#define LP_WIDGET_ENUM(Name, Stored, Qml)                                \
public:                                                                  \
    /** Values of a property, by the identifiers the stored forms use. */ \
    enum Name : int { LP_UNPAREN Stored };                               \
    Q_ENUM(Name)                                                         \
                                                                         \
private:

// The same for an item, with a second enumeration Name##Value of the same
// values by the names with a capital first letter, as QML reads only those:
// Label3D.ERaised is eRaised. Kept as the stored names otherwise, so they
// stay unique in each item and read as the widgets' documentation.
#define LP_ITEM_ENUM(Name, Stored, Qml)                                   \
public:                                                                   \
    /** Values of a property, by the identifiers the stored forms use. */ \
    enum Name : int { LP_UNPAREN Stored };                                \
    Q_ENUM(Name)                                                          \
    /** The values of Name by the names QML reads. */                     \
    enum Name##Value : int { LP_UNPAREN Qml };                            \
    Q_ENUM(Name##Value)                                                   \
                                                                          \
private:

// A Qt property Name of a label widget, read from Get and written through Set
// of Object (the label, or a part of it such as its font), converted as
// TQtValue says, with its change signal NameChanged. The setter announces
// what changed, as the label may not repaint for it.
#define LP_LABEL_PROPERTY(Type, Name, Setter, Object, Get, Set)                    \
    Q_PROPERTY(Type Name READ Name WRITE Setter NOTIFY Name##Changed)              \
public:                                                                            \
    /** Reads the Name property, described under Properties in the class. */       \
    Type Name() const { return ReadAs<Type>(Object, &Get); }                       \
    /** Sets the Name property; a value of no meaning to the label is ignored. */  \
    void Setter(Type Value)                                                        \
    {                                                                              \
        WriteAs<Type>(Object, &Set, Value);                                        \
        LabelChanged();                                                            \
    }                                                                              \
    /** The Name property changed (by a program, Qt Designer or the label). */    \
    Q_SIGNAL void Name##Changed(const Type& Name);                                 \
                                                                                   \
private:

// A Qt property Name that only the label changes, read from Get of Object.
#define LP_LABEL_READ_PROPERTY(Type, Name, Object, Get)                            \
    Q_PROPERTY(Type Name READ Name NOTIFY Name##Changed)                           \
public:                                                                            \
    /** Reads the Name property, described under Properties in the class. */       \
    Type Name() const { return ReadAs<Type>(Object, &Get); }                       \
    /** The label changed the Name property; emitted once per change. */           \
    Q_SIGNAL void Name##Changed(const Type& Name);                                 \
                                                                                   \
private:

// The properties most labels share.
#define LP_ABOUT_PROPERTY(L) LP_LABEL_PROPERTY(QString, about, setAbout, Label(), L::About, L::SetAbout)
#define LP_CAPTION_PROPERTY \
    LP_LABEL_PROPERTY(QString, caption, setCaption, Label(), lp::TControl::Caption, lp::TControl::SetCaption)
#define LP_COLOR_PROPERTY                                                                                    \
    LP_LABEL_PROPERTY(QColor, color, setColor, Label(), lp::TControl::Color, lp::TControl::SetColor)         \
    LP_LABEL_PROPERTY(bool, parentColor, setParentColor, Label(), lp::TControl::ParentColor,                 \
                      lp::TControl::SetParentColor)
#define LP_FONT_COLOR_PROPERTY \
    LP_LABEL_PROPERTY(QColor, fontColor, setFontColor, Label().Font(), lp::TFont::Color, lp::TFont::SetColor)
// Every label with a caption can be transparent and aligns its text.
#define LP_PLACEMENT_PROPERTIES                                                                                  \
    LP_LABEL_PROPERTY(bool, transparent, setTransparent, Label(), lp::TLabelControl::Transparent,              \
                      lp::TLabelControl::SetTransparent)                                                         \
    LP_LABEL_PROPERTY(Qt::Alignment, alignment, setAlignment, Label(), lp::TLabelControl::Alignment,           \
                      lp::TLabelControl::SetAlignment)
#define LP_LAYOUT_PROPERTY(Host)                                                                                 \
    LP_LABEL_PROPERTY(Host::TextLayout, textLayout, setTextLayout, Label(), lp::TLabelControl::Layout, \
                      lp::TLabelControl::SetLayout)
#define LP_AUTO_SIZE_PROPERTY                                                                                    \
    LP_LABEL_PROPERTY(bool, autoSize, setAutoSize, Label(), lp::TLabelControl::AutoSize,                       \
                      lp::TLabelControl::SetAutoSize)
#define LP_WORD_WRAP_PROPERTY                                                                                    \
    LP_LABEL_PROPERTY(bool, wordWrap, setWordWrap, Label(), lp::TLabelControl::WordWrap,                       \
                      lp::TLabelControl::SetWordWrap)
#define LP_SHOW_ACCEL_CHAR_PROPERTY                                                                              \
    LP_LABEL_PROPERTY(bool, showAccelChar, setShowAccelChar, Label(), lp::TLabelControl::ShowAccelChar,        \
                      lp::TLabelControl::SetShowAccelChar)
// The labels that show a caption the program sets, with the whole of the
// label behaviour, have all of these.
#define LP_TEXT_PROPERTIES(Host) \
    LP_CAPTION_PROPERTY          \
    LP_COLOR_PROPERTY            \
    LP_FONT_COLOR_PROPERTY       \
    LP_PLACEMENT_PROPERTIES      \
    LP_LAYOUT_PROPERTY(Host)     \
    LP_AUTO_SIZE_PROPERTY        \
    LP_WORD_WRAP_PROPERTY        \
    LP_SHOW_ACCEL_CHAR_PROPERTY
// The labels that show an item of some information, with or without its
// title, and publish the platform label's properties: the item as property
// ItemName of enumeration ItemType, read and written through L's ItemGet and
// ItemSet; the titles, by item, as comments.
// The component's Tag, for the labels that publish it.
#define LP_TAG_PROPERTY LP_LABEL_PROPERTY(int, tag, setTag, Label(), lp::TComponent::Tag, lp::TComponent::SetTag)
#define LP_INFO_PROPERTIES(Host, L, ItemType, ItemName, ItemSetter, ItemGet, ItemSet)                    \
    LP_ABOUT_PROPERTY(L)                                                                            \
    LP_COLOR_PROPERTY                                                                               \
    LP_FONT_COLOR_PROPERTY                                                                          \
    LP_PLACEMENT_PROPERTIES                                                                         \
    LP_LAYOUT_PROPERTY(Host)                                                                        \
    LP_WORD_WRAP_PROPERTY                                                                           \
    LP_SHOW_ACCEL_CHAR_PROPERTY                                                                     \
    LP_TAG_PROPERTY                                                                                 \
    LP_LABEL_PROPERTY(ItemType, ItemName, ItemSetter, Label(), L::ItemGet, L::ItemSet)              \
    LP_LABEL_PROPERTY(bool, showTitle, setShowTitle, Label(), L::ShowTitle, L::SetShowTitle)        \
    LP_LABEL_PROPERTY(QStringList, comments, setComments, Label().Comments(), lp::TStringList::Lines, \
                      lp::TStringList::SetLines)

// The properties of each label, in the order its widget and item list them.

#define LP_LABEL3D_PROPERTIES(Host, Enum)                                                                   \
    Enum(Effect, (eNormal, eLowered, eRaised), (ENormal, ELowered, ERaised)) \
    LP_ABOUT_PROPERTY(TLabel3D)                                                                       \
    LP_TEXT_PROPERTIES(Host)                                                                          \
    LP_LABEL_PROPERTY(Effect, style3D, setStyle3D, Label(), TLabel3D::Style3D, TLabel3D::SetStyle3D)

#define LP_BEVEL_LABEL_PROPERTIES(Host, Enum)                                                                     \
    Enum(BevelStyle, (blLowered, blRaised), (BlLowered, BlRaised)) \
    Enum(Effect, (leNormal, leLowered, leRaised), (LeNormal, LeLowered, LeRaised)) \
    LP_ABOUT_PROPERTY(TBevelLabel)                                                                          \
    LP_CAPTION_PROPERTY                                                                                     \
    LP_FONT_COLOR_PROPERTY                                                                                  \
    LP_PLACEMENT_PROPERTIES                                                                                 \
    LP_LAYOUT_PROPERTY(Host)                                                                                \
    LP_LABEL_PROPERTY(BevelStyle, bevelStyle, setBevelStyle, Label(), TBevelLabel::BevelStyle,              \
                      TBevelLabel::SetBevelStyle)                                                           \
    LP_LABEL_PROPERTY(int, spacing, setSpacing, Label(), TBevelLabel::Spacing, TBevelLabel::SetSpacing)     \
    LP_LABEL_PROPERTY(Effect, style3D, setStyle3D, Label(), TBevelLabel::Style3D, TBevelLabel::SetStyle3D)

#define LP_LINK_LABEL_PROPERTIES(Host, Enum)                                                                                \
    Enum(ClickAction, (acNone, acDblClick, acClick), (AcNone, AcDblClick, AcClick)) \
    Enum(ShowCommand,                                                                                                 \
         (sHide, sMaximize, sMinimize, sRestore, sShow, sShowDefault, sShowMaximize, sShowMinimize, sShowMinNoActive,   \
          sShowNA, sShowNoActive, sShowNormal),                                                                         \
         (SHide, SMaximize, SMinimize, SRestore, SShow, SShowDefault, SShowMaximize, SShowMinimize, SShowMinNoActive,   \
          SShowNA, SShowNoActive, SShowNormal))                                                                         \
    LP_ABOUT_PROPERTY(TLinkLabel)                                                                                     \
    LP_TEXT_PROPERTIES(Host)                                                                                          \
    LP_LABEL_PROPERTY(QString, command, setCommand, Label(), TLinkLabel::Command, TLinkLabel::SetCommand)             \
    LP_LABEL_PROPERTY(ClickAction, clickAction, setClickAction, Label(), TLinkLabel::ClickAction,                     \
                      TLinkLabel::SetClickAction)                                                                     \
    LP_LABEL_PROPERTY(QColor, focusColor, setFocusColor, Label(), TLinkLabel::FocusColor, TLinkLabel::SetFocusColor)  \
    LP_LABEL_PROPERTY(Qt::CursorShape, focusCursor, setFocusCursor, Label(), TLinkLabel::FocusCursor,                 \
                      TLinkLabel::SetFocusCursor)                                                                     \
    LP_LABEL_PROPERTY(ShowCommand, showCommand, setShowCommand, Label(), TLinkLabel::ShowCommand,                     \
                      TLinkLabel::SetShowCommand)

#define LP_GRADIENT_LABEL_PROPERTIES(Host, Enum)                                                                             \
    Enum(Direction, (sdUpLeft, sdDownLeft, sdUpRight, sdDownRight), (SdUpLeft, SdDownLeft, SdUpRight, SdDownRight)) \
    LP_ABOUT_PROPERTY(TGradientLabel)                                                                                  \
    LP_CAPTION_PROPERTY                                                                                                \
    LP_COLOR_PROPERTY                                                                                                  \
    LP_PLACEMENT_PROPERTIES                                                                                            \
    LP_LAYOUT_PROPERTY(Host)                                                                                           \
    LP_AUTO_SIZE_PROPERTY                                                                                              \
    LP_SHOW_ACCEL_CHAR_PROPERTY                                                                                        \
    LP_LABEL_PROPERTY(QColor, startColor, setStartColor, Label().Gradient(), TGradient::StartColor,                    \
                      TGradient::SetStartColor)                                                                        \
    LP_LABEL_PROPERTY(QColor, endColor, setEndColor, Label().Gradient(), TGradient::EndColor, TGradient::SetEndColor)  \
    LP_LABEL_PROPERTY(int, count, setCount, Label().Gradient(), TGradient::Count, TGradient::SetCount)                 \
    LP_LABEL_PROPERTY(bool, shadow, setShadow, Label(), TGradientLabel::Shadow, TGradientLabel::SetShadow)             \
    LP_LABEL_PROPERTY(QColor, shadowColor, setShadowColor, Label().ShadowProps(), TShadowProps::ShadowColor,           \
                      TShadowProps::SetShadowColor)                                                                    \
    LP_LABEL_PROPERTY(int, shadowOffset, setShadowOffset, Label().ShadowProps(), TShadowProps::Offset,                 \
                      TShadowProps::SetOffset)                                                                         \
    LP_LABEL_PROPERTY(Direction, shadowDirection, setShadowDirection, Label().ShadowProps(), TShadowProps::Direction,  \
                      TShadowProps::SetDirection)

#define LP_LED_LABEL_PROPERTIES(Host, Enum)                                                                               \
    LP_ABOUT_PROPERTY(TLedLabel)                                                                                    \
    LP_TAG_PROPERTY                                                                                                 \
    LP_LABEL_PROPERTY(int, value, setValue, Label(), TLedLabel::Value, TLedLabel::SetValue)                         \
    LP_LABEL_PROPERTY(QColor, digitColor, setDigitColor, Label(), TLedLabel::DigitColor, TLedLabel::SetDigitColor)  \
    LP_LABEL_PROPERTY(QColor, backGroundColor, setBackGroundColor, Label(), TLedLabel::BackGroundColor,             \
                      TLedLabel::SetBackGroundColor)                                                                \
    LP_LABEL_PROPERTY(QColor, borderColor, setBorderColor, Label(), TLedLabel::BorderColor,                         \
                      TLedLabel::SetBorderColor)

#define LP_DATE_TIME_LABEL_PROPERTIES(Host, Enum)                                                                 \
    Enum(FormatDate, (fdShort, fdFull), (FdShort, FdFull))                                                             \
    Enum(FormatTime, (ftShort, ftFull), (FtShort, FtFull))                                                             \
    LP_ABOUT_PROPERTY(TDateTimeLabel)                                                                       \
    LP_LABEL_READ_PROPERTY(QString, caption, Label(), TDateTimeLabel::Caption)                              \
    LP_FONT_COLOR_PROPERTY                                                                                  \
    LP_PLACEMENT_PROPERTIES                                                                                 \
    LP_LABEL_PROPERTY(bool, active, setActive, Label(), TDateTimeLabel::Active, TDateTimeLabel::SetActive)  \
    LP_LABEL_PROPERTY(bool, showDate, setShowDate, Label().Clock(), TClock::ShowDate, TClock::SetShowDate)  \
    LP_LABEL_PROPERTY(bool, showTime, setShowTime, Label().Clock(), TClock::ShowTime, TClock::SetShowTime)  \
    LP_LABEL_PROPERTY(FormatDate, formatDate, setFormatDate, Label().Clock(), TClock::FormatDate,           \
                      TClock::SetFormatDate)                                                                \
    LP_LABEL_PROPERTY(FormatTime, formatTime, setFormatTime, Label().Clock(), TClock::FormatTime,           \
                      TClock::SetFormatTime)

#define LP_FILE_NAME_LABEL_PROPERTIES(Host, Enum)                                                                            \
    LP_ABOUT_PROPERTY(TFileNameLabel)                                                                                  \
    LP_FONT_COLOR_PROPERTY                                                                                             \
    LP_PLACEMENT_PROPERTIES                                                                                            \
    LP_LABEL_PROPERTY(QString, fileName, setFileName, Label(), TFileNameLabel::FileName, TFileNameLabel::SetFileName)

#define LP_VERSION_LABEL_PROPERTIES(Host, Enum)                                                                           \
    Enum(VersionType, (LP_VERSION_TYPES(LP_STORED_ENUMERATOR)), (LP_VERSION_TYPES(LP_QML_ENUMERATOR))) \
    LP_INFO_PROPERTIES(Host, TVersionLabel, VersionType, versionType, setVersionType, VersionType, SetVersionType)

// Spelled as the label publishes it, so the name matches stored forms.
#define LP_SYS_INFO_LABEL_PROPERTIES(Host, Enum)                                                                          \
    Enum(ViewSysInfo, (LP_VIEW_SYS_INFOS(LP_STORED_ENUMERATOR)), (LP_VIEW_SYS_INFOS(LP_QML_ENUMERATOR))) \
    LP_INFO_PROPERTIES(Host, TSysInfoLabel, ViewSysInfo, veiwSysInfo, setVeiwSysInfo, VeiwSysInfo, SetVeiwSysInfo)
