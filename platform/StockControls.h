// The stock controls of the demo window, each a thin class over a Qt widget:
// group box, page control with its tab sheets, radio group, check box, edit,
// up-down, combo box, button, speed button, open-file dialog, colour grid and
// the message box.
//
// A control that listens to its widget's signals connects them to FReceiver,
// a member that goes before the rest of the control does, so no signal the
// widget sends while it is being destroyed reaches a half-gone control.
#pragma once

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QRadioButton;
class QStyle;
class QToolButton;

namespace lp {

class TColorGridWidget;
class TEditWidget;
class TPageControl;
class TSpeedButtonWidget;
class TTabHeader;

// ------------------------------------------------------------------ group box

class TGroupBox : public TWinControl {
    LP_CLASS_NAME(TGroupBox)
public:
    static const TClassInfo& ClassInfo();
    explicit TGroupBox(TComponent* AOwner);

    // Leaves out the frame and the caption line.
    TRect AlignClientRect() const override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
};

// ------------------------------------------------------------- page control

// One page of a page control; its caption is the tab's text. Its bounds are
// always the page area of its page control, whatever is stored.
class TTabSheet : public TWinControl {
    LP_CLASS_NAME(TTabSheet)
public:
    static const TClassInfo& ClassInfo();
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return FPageControl; }
    // Appends the sheet as the last page (and parents it to Value).
    void SetPageControl(TPageControl* Value);
    // -1 when the sheet is on no page control.
    int PageIndex() const;

    // A page control as parent makes the sheet one of its pages.
    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void TextChanged() override;
    void ColorChanged() override;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
};

// Shows one page at a time under a header of tabs. With MultiLine the tabs
// wrap into rows that fill the width, the row of the active tab nearest the
// page; otherwise they stay in one row, shifted so the active tab shows.
class TPageControl : public TWinControl {
    LP_CLASS_NAME(TPageControl)
public:
    static const TClassInfo& ClassInfo();
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int Index) const { return FPages.at(static_cast<size_t>(Index)); }
    TTabSheet* ActivePage() const { return FActivePage; }
    // Switches pages without firing OnChange; a sheet of another page control
    // is ignored.
    void SetActivePage(TTabSheet* Value);
    int ActivePageIndex() const;
    void SetActivePageIndex(int Value);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value);

    // Fired when the user picks another tab.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

    // The tab of page Index in the control's coordinates, as drawn.
    TRect TabRect(int Index) const;
    int RowCount() const;

    // The page area, in the control's coordinates; sheets fill it.
    TRect DisplayRect() const;
    TRect AlignClientRect() const override;
    QWidget* ClientWidget() const override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class TTabSheet;
    friend class TTabHeader;
    struct TTabLayout {
        std::vector<TRect> Tabs;  // in header coordinates
        int Rows = 0;
        int Height = 0;
    };
    TTabLayout LayoutTabs() const;
    // Each tab's width and the tabs' height, measured again only when a
    // caption, the font or the style differs from the last measuring.
    const std::vector<int>& TabWidths(const QStyle* Style, int& TabHeight) const;
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    // Puts header, page area and sheets where the current size and tabs say.
    void ArrangePages();
    void ShowActivePage();
    // The header's response to a click on tab Index.
    void TabClicked(int Index);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    bool FMultiLine = false;
    TNotifyEvent FOnChange;
    TTabHeader* FHeader = nullptr;
    QWidget* FPageArea = nullptr;
    struct TTabMeasure {
        QStringList Captions;
        QFont Font;
        const QStyle* Style = nullptr;
        int Height = 0;
        std::vector<int> Widths;
    };
    mutable TTabMeasure FTabMeasure;
};

// --------------------------------------------------------------- radio group

// Options in Columns columns, filled column by column: with N items the first
// ceil(N / Columns) go down the first column, and so on.
class TRadioGroup : public TWinControl {
    LP_CLASS_NAME(TRadioGroup)
public:
    static const TClassInfo& ClassInfo();
    explicit TRadioGroup(TComponent* AOwner);

    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    int Columns() const { return FColumns; }
    // Kept within 1..16.
    void SetColumns(int Value);
    int ItemIndex() const { return FItemIndex; }
    // Checks that option without firing OnClick; an index outside the items
    // checks none and reads back as -1 (kept as given while loading, when
    // the items may come later).
    void SetItemIndex(int Value);
    QRadioButton* Buttons(int Index) const { return FButtons.at(static_cast<size_t>(Index)); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void Loaded() override;

private:
    void ItemsChanged();
    void ArrangeButtons();
    void UpdateChecks();
    void ButtonClicked(int Index);

    TStringList FItems;
    int FColumns = 1;
    int FItemIndex = -1;
    std::vector<QRadioButton*> FButtons;
    QButtonGroup* FGroup = nullptr;
    QObject FReceiver;
};

// ----------------------------------------------------------------- check box

class TCheckBox : public TWinControl {
    LP_CLASS_NAME(TCheckBox)
public:
    static const TClassInfo& ClassInfo();
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const { return FChecked; }
    // A change fires OnClick, from code as from the user.
    void SetChecked(bool Value);

    void TextChanged() override;

private:
    bool FChecked = false;
    QObject FReceiver;
};

// ---------------------------------------------------------------------- edit

// Key is the character typed; the handler may replace it, or drop it by
// setting it to QChar(0) or by raising EAbort.
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

class TEdit : public TWinControl {
    LP_CLASS_NAME(TEdit)
public:
    static const TClassInfo& ClassInfo();
    explicit TEdit(TComponent* AOwner);
    ~TEdit() override;

    // Fires on every change of the text, also one made from code.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    // Every key that makes a character, Backspace (8) and Ctrl+letter (1..26)
    // included, before the edit sees it.
    const TKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(TKeyPressEvent Handler) { FOnKeyPress = std::move(Handler); }
    // The keyboard focus went to another control of the program.
    const TNotifyEvent& OnExit() const { return FOnExit; }
    void SetOnExit(TNotifyEvent Handler) { FOnExit = std::move(Handler); }

    void TextChanged() override;
    void ColorChanged() override;

private:
    friend class TEditWidget;
    // The key the edit should handle instead of Key, or nullopt to drop it.
    std::optional<QChar> KeyPress(QChar Key);
    void Exit();

    TNotifyEvent FOnChange;
    TKeyPressEvent FOnKeyPress;
    TNotifyEvent FOnExit;
    TEditWidget* FEdit = nullptr;
    QObject FReceiver;
};

// ------------------------------------------------------------------- up-down

// AllowChange starts true; false drops the step to NewValue.
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange, int NewValue)>;

// Two arrow buttons that step Position by Increment within Min..Max. An
// associated edit shows Position and steps with its Up and Down keys; what is
// typed into it does not change Position.
class TUpDown : public TWinControl {
    LP_CLASS_NAME(TUpDown)
public:
    static const TClassInfo& ClassInfo();
    explicit TUpDown(TComponent* AOwner);
    ~TUpDown() override;

    TWinControl* Associate() const { return FAssociate; }
    void SetAssociate(TWinControl* Value);
    int16_t Min() const { return FMin; }
    void SetMin(int16_t Value);
    int16_t Max() const { return FMax; }
    void SetMax(int16_t Value);
    // Kept within Min..Max; shown by the associate; fires no OnChanging.
    int16_t Position() const { return FPosition; }
    void SetPosition(int16_t Value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }

    const TUDChangingEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(TUDChangingEvent Handler) { FOnChanging = std::move(Handler); }

    // One step as the up (true) or down arrow makes it.
    void Step(bool Up);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;

private:
    void ArrangeButtons();
    void ShowPosition();

    TWinControl* FAssociate = nullptr;
    int16_t FMin = 0;
    int16_t FMax = 100;
    int16_t FPosition = 0;
    int FIncrement = 1;
    bool FWrap = false;
    TUDChangingEvent FOnChanging;
    QToolButton* FUpButton = nullptr;
    QToolButton* FDownButton = nullptr;
    std::unique_ptr<QObject> FKeyFilter;
    QObject FReceiver;
};

// ----------------------------------------------------------------- combo box

// An editable combo box. ItemIndex follows the user: picking an item selects
// it, editing the text selects none, even when the text matches an item.
class TComboBox : public TWinControl {
    LP_CLASS_NAME(TComboBox)
public:
    static const TClassInfo& ClassInfo();
    explicit TComboBox(TComponent* AOwner);

    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    // Shows that item's text (none for -1) without firing OnChange.
    void SetItemIndex(int Value);
    // Kept for the stored form; items are drawn at the style's height.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value) { FItemHeight = Value; }

    // Fired when the user picks an item or edits the text.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

    QComboBox* ComboBox() const;

    // Text set from code selects no item and fires no OnChange.
    void TextChanged() override;

private:
    void ItemsChanged();
    void UserChanged(int NewIndex);

    TStringList FItems;
    int FItemIndex = -1;
    int FItemHeight = 13;
    TNotifyEvent FOnChange;
    QObject FReceiver;
};

// -------------------------------------------------------------------- button

class TButton : public TWinControl {
    LP_CLASS_NAME(TButton)
public:
    static const TClassInfo& ClassInfo();
    explicit TButton(TComponent* AOwner);

    void TextChanged() override;

private:
    QObject FReceiver;
};

// -------------------------------------------------------------- speed button

LP_EXCEPTION(EInvalidGraphic, Exception)

// A tool button that never takes the keyboard focus, so the control that had
// it keeps it. Glyph holds NumGlyphs pictures side by side: the first shows
// normally, the second when disabled; the colour of the bottom-left pixel is
// transparent. Changes made through Glyph() show at the next paint.
class TSpeedButton : public TControl {
    LP_CLASS_NAME(TSpeedButton)
public:
    static const TClassInfo& ClassInfo();
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    TBitmap& Glyph() { return FGlyph; }
    void SetGlyph(const TBitmap& Value);
    // A form text names the glyph's file or Qt resource instead of holding
    // its pixels; a name that loads no picture raises EInvalidGraphic.
    const QString& GlyphFile() const { return FGlyphFile; }
    void SetGlyphFile(const QString& Value);
    // Kept within 1..4.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);

    void TextChanged() override;
    void FontChanged() override;

private:
    friend class TSpeedButtonWidget;
    // Rebuilds the icon when the glyph's pixels or count changed.
    void UpdateIcon();

    TBitmap FGlyph;
    QString FGlyphFile;
    int FNumGlyphs = 1;
    qint64 FIconKey = 0;
    int FIconGlyphs = 0;
    TSpeedButtonWidget* FButton = nullptr;
    QObject FReceiver;
};

// --------------------------------------------------------------- open dialog

class TOpenDialog : public TComponent {
    LP_CLASS_NAME(TOpenDialog)
public:
    static const TClassInfo& ClassInfo();
    explicit TOpenDialog(TComponent* AOwner);

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    // Pairs of description and patterns, all separated by "|":
    // "Text files|*.txt;*.text|All files|*".
    const QString& Filter() const { return FFilter; }
    void SetFilter(const QString& Value) { FFilter = Value; }
    const QString& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const QString& Value) { FInitialDir = Value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }

    // Asks for a file; true and FileName the chosen full path when the user
    // confirms, false and FileName unchanged when the user cancels.
    bool Execute();

    // What Execute runs instead of Qt's file dialog: the chosen path, or
    // nullopt for a cancel. Tests install one; an empty runner restores the
    // real dialog.
    using TRunner = std::function<std::optional<QString>(TOpenDialog& Dialog)>;
    static void SetRunner(TRunner Runner);

private:
    QString FFileName;
    QString FFilter;
    QString FInitialDir;
    QString FTitle;
};

// ---------------------------------------------------------------- colour grid

enum TGridOrdering : uint8_t { go16x1 };
extern const TEnumInfo GridOrderingInfo;

// Sixteen cells of the basic colours in one row of equal widths. The left
// button picks the foreground cell, following the mouse while held; a release
// inside the grid is a click.
class TColorGrid : public TWinControl {
    LP_CLASS_NAME(TColorGrid)
public:
    static const TClassInfo& ClassInfo();
    explicit TColorGrid(TComponent* AOwner);
    ~TColorGrid() override;

    int ForegroundIndex() const { return FForegroundIndex; }
    // Kept within 0..15.
    void SetForegroundIndex(int Value);
    TColor ForegroundColor() const;
    // Stored only: the right-button background cell is not offered.
    bool BackgroundEnabled() const { return FBackgroundEnabled; }
    void SetBackgroundEnabled(bool Value) { FBackgroundEnabled = Value; }
    TGridOrdering GridOrdering() const { return FGridOrdering; }
    void SetGridOrdering(TGridOrdering Value) { FGridOrdering = Value; }

private:
    friend class TColorGridWidget;

    int FForegroundIndex = 0;
    bool FBackgroundEnabled = true;
    TGridOrdering FGridOrdering = go16x1;
    TColorGridWidget* FGrid = nullptr;
};

// --------------------------------------------------------------- message box

// A modal message box with Text, Caption as its title and an OK button.
void ShowMessageBox(const QString& Text, const QString& Caption);
// What ShowMessageBox runs instead of the box; empty restores the box.
void SetMessageBoxRunner(std::function<void(const QString& Text, const QString& Caption)> Runner);

// The tables of the classes in this file.
void RegisterStockControls();

}  // namespace lp
