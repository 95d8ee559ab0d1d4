// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The published tables of the control classes, and the table entries most
// controls share, for each class to list in its own declaration order.
#include "ControlTables.h"

#include "WinControl.h"

#include "Menus.h"

#include <array>

namespace lp {

// Connects the names used in form texts with the control classes: property names with getters and
// setters, and enumeration, colour, charset and cursor names with their values. IdentsOf turns a
// plain name table into a two-way map, which the property entries refer to by address. The
// ClassInfo tables are built once, on first use, and handed out by reference, while the
// ControlProps functions build a new entry on every call. RegisterControlClasses passes the class
// tables on to the registry.
const TEnumInfo AlignInfo{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
// The names stand in the enumerators' own order, so taCenter, whose value is 2, comes last. Keep
// the two lists in step when adding a value.
const TEnumInfo AlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TEnumInfo TextLayoutInfo{"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}};
const TEnumInfo BiDiModeInfo{"TBiDiMode",
                             {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}};
const TEnumInfo FontStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};

const TIdentMap ColorIdents{
    [](const QString& Ident) -> std::optional<int64_t> {
        if (auto C = IdentToColor(Ident))
            return *C;
        return std::nullopt;
    },
    [](int64_t Value) { return ColorToIdent(static_cast<TColor>(Value)); },
};

namespace {

struct NamedInt {
    const char* Ident;
    int Value;
};

// No value appears twice, so every name here survives the trip to its number and back.
constexpr NamedInt Cursors[] = {
    {"crDefault", crDefault}, {"crArrow", crArrow}, {"crCross", crCross}, {"crIBeam", crIBeam},
    {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS}, {"crSizeNWSE", crSizeNWSE}, {"crSizeWE", crSizeWE},
    {"crUpArrow", crUpArrow}, {"crHourGlass", crHourGlass}, {"crNo", crNo}, {"crAppStart", crAppStart},
    {"crHelp", crHelp}, {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll}, {"crDrag", crDrag},
    {"crNoDrop", crNoDrop},
};

constexpr NamedInt Charsets[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129}, {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136}, {"OEM_CHARSET", 255},
    {"JOHAB_CHARSET", 130}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178}, {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163}, {"THAI_CHARSET", 222}, {"EASTEUROPE_CHARSET", 238},
    {"RUSSIAN_CHARSET", 204}, {"MAC_CHARSET", 77}, {"BALTIC_CHARSET", 186},
};

// Both lambdas hold Table by reference, so the array must outlive the map; the arrays passed here
// have static storage. Each lookup walks the table and takes the first match: "crHelp" gives -20
// and -20 gives "crHelp", while a number not listed gives nullopt.
template <size_t N>
TIdentMap IdentsOf(const NamedInt (&Table)[N])
{
    return {
        [&Table](const QString& Ident) -> std::optional<int64_t> {
            for (const NamedInt& E : Table)
                if (SameText(Ident, QLatin1String(E.Ident)))
                    return E.Value;
            return std::nullopt;
        },
        [&Table](int64_t Value) -> std::optional<QString> {
            for (const NamedInt& E : Table)
                if (E.Value == Value)
                    return QString::fromLatin1(E.Ident);
            return std::nullopt;
        },
    };
}

const TIdentMap CharsetIdents = IdentsOf(Charsets);

// A free function, since the table describes TFont from outside that class. None of the entries
// declares a default, and only Charset and Color have a map of names for their numbers.
const TClassInfo& FontClassInfo()
{
    using P = Published<TFont>;
    static const TClassInfo Info{
        QStringLiteral("TFont"),
        nullptr,
        {
            P::Int<TFontCharset>("Charset", &TFont::Charset, &TFont::SetCharset, std::nullopt, &CharsetIdents),
            P::Int<TColor>("Color", &TFont::Color, &TFont::SetColor, std::nullopt, &ColorIdents),
            P::Int<int>("Height", &TFont::Height, &TFont::SetHeight, std::nullopt),
            P::Str("Name", &TFont::Name, &TFont::SetName, std::nullopt),
            P::Set<TFontStyles>("Style", &TFont::Style, &TFont::SetStyle, FontStyleInfo, std::nullopt),
        },
        nullptr,
    };
    return Info;
}

}  // namespace

const TIdentMap CursorIdents = IdentsOf(Cursors);

// The last field is null here, where TWinControl gives a function that makes the object. The
// position and size declare no default, while Cursor declares crDefault.
const TClassInfo& TControl::ClassInfo()
{
    using P = Published<TControl>;
    static const TClassInfo Info{
        QStringLiteral("TControl"),
        nullptr,
        {
            P::Int<int>("Left", &TControl::Left, &TControl::SetLeft, std::nullopt),
            P::Int<int>("Top", &TControl::Top, &TControl::SetTop, std::nullopt),
            P::Int<int>("Width", &TControl::Width, &TControl::SetWidth, std::nullopt),
            P::Int<int>("Height", &TControl::Height, &TControl::SetHeight, std::nullopt),
            P::Int<TCursor>("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault, &CursorIdents),
            P::Str("Hint", &TControl::Hint, &TControl::SetHint),
        },
        nullptr,
    };
    return Info;
}

// Lists only what TWinControl adds; the pointer to TControl's table links it to the properties
// published there. The function at the end makes a control with no widget passed in, so the
// constructor creates a plain one.
const TClassInfo& TWinControl::ClassInfo()
{
    using P = Published<TWinControl>;
    static const TClassInfo Info{
        QStringLiteral("TWinControl"),
        &TControl::ClassInfo(),
        {
            P::Int<int>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1),
            P::Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false),
        },
        [](TComponent* Owner) -> TComponent* { return new TWinControl(Owner); },
    };
    return Info;
}

namespace {

struct TCursorShape {
    TCursor Cursor;
    Qt::CursorShape Shape;
};
// crDefault, crDrag and crNoDrop last: each shape's first entry is the
// cursor it stands for.
constexpr std::array<TCursorShape, 17> CursorShapes = {{
    {crArrow, Qt::ArrowCursor}, {crCross, Qt::CrossCursor}, {crIBeam, Qt::IBeamCursor},
    {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor}, {crSizeNWSE, Qt::SizeFDiagCursor},
    {crSizeWE, Qt::SizeHorCursor}, {crUpArrow, Qt::UpArrowCursor}, {crHourGlass, Qt::WaitCursor},
    {crNo, Qt::ForbiddenCursor}, {crAppStart, Qt::BusyCursor}, {crHelp, Qt::WhatsThisCursor},
    {crHandPoint, Qt::PointingHandCursor}, {crSizeAll, Qt::SizeAllCursor}, {crDefault, Qt::ArrowCursor},
    {crDrag, Qt::DragMoveCursor}, {crNoDrop, Qt::ForbiddenCursor},
}};

}  // namespace

Qt::CursorShape CursorShape(TCursor Cursor)
{
    for (const TCursorShape& E : CursorShapes)
        if (E.Cursor == Cursor)
            return E.Shape;
    return Qt::ArrowCursor;
}

// Searching from the top settles which of two cursors with one shape is meant: Qt::ForbiddenCursor
// gives crNo, not crNoDrop, and Qt::ArrowCursor gives crArrow, not crDefault. A new entry that
// shares a shape must come after the one that is to win.
std::optional<TCursor> CursorOfShape(Qt::CursorShape Shape)
{
    for (const TCursorShape& E : CursorShapes)
        if (E.Shape == Shape)
            return E.Cursor;
    return std::nullopt;
}

namespace ControlProps {

using P = Published<TControl>;

TPropInfo Align() { return P::Enum<TAlign>("Align", &TControl::Align, &TControl::SetAlign, AlignInfo, alNone); }
TPropInfo Caption() { return P::Str("Caption", &TControl::Caption, &TControl::SetCaption); }
// SetColor clears ParentColor when it changes the colour, which is what makes the Stored test
// below true for a colour of the control's own. The cast in that test is unchecked, so the entry
// belongs only in tables of classes derived from TControl.
TPropInfo Color(std::optional<TColor> Default)
{
    TPropInfo Info = P::Int<TColor>("Color", &TControl::Color, &TControl::SetColor, Default, &ColorIdents);
    // A colour that follows the parent's is the parent's to store.
    Info.Stored = [](const TObject& O) { return !static_cast<const TControl&>(O).ParentColor(); };
    return Info;
}
TPropInfo Enabled() { return P::Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled, true); }
TPropInfo Font()
{
    // There is no setter: the control's own font object is changed in place. Such a change clears
    // ParentFont, and the condition given here then lets the font be stored.
    return P::Object<TFont>("Font", &TControl::Font, [](const TControl& C) { return !C.ParentFont(); });
}
TPropInfo ParentColor(std::optional<bool> Default)
{
    return P::Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, Default);
}
TPropInfo ParentFont() { return P::Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true); }
// Built on TComponent, whose getter and setter these are, and not on the TControl alias used by
// the other entries.
TPropInfo Tag() { return Published<TComponent>::Int<int>("Tag", &TComponent::Tag, &TComponent::SetTag, 0); }
TPropInfo Visible() { return P::Bool("Visible", &TControl::Visible, &TControl::SetVisible, true); }
TPropInfo BiDiMode()
{
    TPropInfo Info = P::Enum<TBiDiMode>("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode, BiDiModeInfo,
                                        bdLeftToRight);
    // A mode followed from the parent is left out, as with Color; SetBiDiMode ends the following
    // when it changes the mode.
    Info.Stored = [](const TObject& O) { return !static_cast<const TControl&>(O).ParentBiDiMode(); };
    return Info;
}
TPropInfo ParentBiDiMode()
{
    return P::Bool("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode, true);
}
// Event entries take only a setter, so no handler is read back through them.
TPropInfo OnClick() { return P::Event<TNotifyEvent>("OnClick", &TControl::SetOnClick); }
TPropInfo OnDblClick() { return P::Event<TNotifyEvent>("OnDblClick", &TControl::SetOnDblClick); }
TPropInfo ParentShowHint()
{
    return P::Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true);
}
// SetShowHint clears ParentShowHint even when the value stays the same. A stored False read under
// a parent whose ShowHint is True therefore stays the control's own and no longer follows the
// parent.
TPropInfo ShowHint()
{
    // No declared default: a control's own False must be stored, or reading
    // it back would take the parent's True.
    TPropInfo Info = P::Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, std::nullopt);
    // A switch that follows the parent's is the parent's to store.
    Info.Stored = [](const TObject& O) { return !static_cast<const TControl&>(O).ParentShowHint(); };
    return Info;
}
TPropInfo OnMouseDown() { return P::Event<TMouseEvent>("OnMouseDown", &TControl::SetOnMouseDown); }
TPropInfo OnMouseMove() { return P::Event<TMouseMoveEvent>("OnMouseMove", &TControl::SetOnMouseMove); }
TPropInfo OnMouseUp() { return P::Event<TMouseEvent>("OnMouseUp", &TControl::SetOnMouseUp); }
TPropInfo OnContextPopup() { return P::Event<TContextPopupEvent>("OnContextPopup", &TControl::SetOnContextPopup); }
// The control does not own the menu: SetPopupMenu asks for a free notification, and Notification
// clears the pointer when the menu is removed.
TPropInfo PopupMenu() { return P::Component<TPopupMenu>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu); }
TPropInfo Anchors()
{
    // A set of bits, one for each TAnchorKind: akLeft is 1 and akTop is 2, so the default is 3.
    return P::Set<TAnchors>("Anchors", &TControl::Anchors, &TControl::SetAnchors, AnchorKindInfo, DefaultAnchors);
}
// As with Font there is no setter, but no storing condition is given either. Values go into the
// control's own constraints object, whose setters run its change callback.
TPropInfo Constraints() { return P::Object<TSizeConstraints>("Constraints", &TControl::Constraints); }

}  // namespace ControlProps

// The tables of TFont and TSizeConstraints are registered along with the controls that publish
// such objects, and TControl's comes before TWinControl's, which points to it. The menu classes
// register through their own function, so one call covers both groups.
void RegisterControlClasses()
{
    RegisterClass(FontClassInfo());
    RegisterClass(TSizeConstraints::ClassInfo());
    RegisterClass(TControl::ClassInfo());
    RegisterClass(TWinControl::ClassInfo());
    RegisterMenuClasses();
}

}  // namespace lp
