/*
 * Wraps Qt widgets as the layer's stock controls and adds the open dialog and message box. A
 * control holds the published state and pushes it to its widget from hooks such as TextChanged,
 * FontChanged and SetBounds; user input comes back through signals or small widget subclasses and
 * reaches program handlers inside SafeCall or TryCall. Widgets that point back at their control
 * have that pointer cleared by its destructor. Values read while a form loads may be kept
 * unchecked until Loaded. The dialogs use a runner when one is set, and RegisterStockControls
 * hands all class tables to the registry.
 */
#include "StockControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <utility>

namespace lp {

namespace {

// Page control geometry: the frame around the page area, the header's
// indent at both ends, the room above the top row for the raised tab, and
// the space above and below a tab's caption.
constexpr int PageFrame = 4;
constexpr int HeaderIndent = 2;
constexpr int HeaderMargin = 2;
constexpr int TabVSpace = 6;

// Measures a fixed "0" rather than the caption, so an empty caption reserves as much room as a
// long one.
int LineHeight(const TFont& Font)
{
    TCanvas Canvas;
    Canvas.SetFont(Font);
    return Canvas.TextHeight(QStringLiteral("0"));
}


// A window-coloured role (a panel's background) is filled by the widget
// itself; a base role (an edit field) is filled by the style.
void SetBackground(QWidget* Widget, TColor Color, QPalette::ColorRole Role = QPalette::Window)
{
    if (!Widget)
        return;
    // The palette is edited as a copy; only setPalette makes the new colour take effect.
    QPalette Palette = Widget->palette();
    Palette.setColor(Role, ToQColor(Color));
    Widget->setPalette(Palette);
    // A plain child widget does not paint its Window colour unless auto-fill is on.
    if (Role == QPalette::Window)
        Widget->setAutoFillBackground(true);
}

// Runs a program handler as SafeCall does; false when it raised, so the
// caller can drop what the handler was asked about.
bool TryCall(const std::function<void()>& Handler)
{
    try {
        Handler();
        return true;
    } catch (const std::exception& Error) {
        HandleException(Error);
        return false;
    }
}

TPropInfo TabOrderProp()
{
    return Published<TWinControl>::Int<int>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1);
}

TPropInfo TextProp() { return Published<TControl>::Str("Text", &TControl::Text, &TControl::SetText); }

// The class tables store this function, so an object can be made from its table alone. C needs a
// constructor that takes the owner.
template <class C>
std::function<TComponent*(TComponent*)> Maker()
{
    return [](TComponent* Owner) -> TComponent* { return new C(Owner); };
}

namespace CP = ControlProps;

// A group box drawn the classic way: an etched frame around a face of the
// control's own colour, so labels that follow their parent's colour sit on
// the very same face instead of a style's slightly different panel.
class TClassicGroupBox : public QGroupBox {
public:
    void SetControl(const TControl* Control) { FControl = Control; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        // The control's colour is read at each paint, so the face follows it without being told.
        // The palette serves only while no control is set.
        const QColor Face = FControl ? ToQColor(FControl->Color()) : palette().color(QPalette::Window);
        P.fillRect(rect(), Face);
        const QFontMetrics Metrics(font());
        // The frame starts half a text line down so that it runs through the middle of the
        // caption. At 185 x 105 with a text height of 16, the shadow outline covers x 0 to 183 and
        // y 8 to 103, and the highlight lies one pixel further right and down, ending at 184 and
        // 104, the widget's last pixels.
        const QRect Frame = rect().adjusted(0, Metrics.height() / 2, -1, -1);
        Outline(P, Frame.adjusted(0, 0, -1, -1), ToQColor(clBtnShadow));
        Outline(P, Frame.adjusted(1, 1, 0, 0), ToQColor(clBtnHighlight));
        if (title().isEmpty())
            return;
        const QRect Caption(6, 0, Metrics.horizontalAdvance(title()) + 4, Metrics.height());
        // Filling this rectangle after the frame is drawn breaks the line behind the caption. It
        // starts at 6 and is 4 wider than the text, which is drawn from 8, so two pixels stay
        // clear on each side.
        P.fillRect(Caption, Face);
        P.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        P.drawText(Caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
    }

private:
    // The pixels drawRect strokes with a one-pixel pen, from Left to
    // Left + width and Top to Top + height, as four filled lines: stroking
    // goes through the path rasterizer and costs many times a fill. Empty
    // or scaled rectangles are left to drawRect.
    static void Outline(QPainter& P, const QRect& R, const QColor& Color)
    {
        if (R.width() < 1 || R.height() < 1 || !P.deviceTransform().isIdentity()) {
            P.setPen(Color);
            P.drawRect(R);
            return;
        }
        // One more than QRect::right(), as drawRect would stroke it. The QRects built below from
        // two points include both corners, so each line is one pixel thick and reaches the far
        // corner.
        const int Right = R.left() + R.width();
        const int Bottom = R.top() + R.height();
        P.fillRect(QRect(QPoint(R.left(), R.top()), QPoint(Right, R.top())), Color);
        P.fillRect(QRect(QPoint(R.left(), Bottom), QPoint(Right, Bottom)), Color);
        P.fillRect(QRect(QPoint(R.left(), R.top()), QPoint(R.left(), Bottom)), Color);
        P.fillRect(QRect(QPoint(Right, R.top()), QPoint(Right, Bottom)), Color);
    }

    const TControl* FControl = nullptr;
};

}  // namespace

// ------------------------------------------------------------------ group box

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner, new TClassicGroupBox)
{
    // The box needs its control to paint the right face, so they are joined before anything else
    // is set.
    static_cast<TClassicGroupBox*>(Handle())->SetControl(this);
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
    SetParentColor(true);
    // While the base constructor runs, virtual calls do not reach this class, so the font hook is
    // run here, once the widget exists.
    FontChanged();
}

TRect TGroupBox::AlignClientRect() const
{
    // Leaves two pixels for the frame and a caption line at the top: 185 x 105 with a line height
    // of 16 gives (2, 18) to (183, 103).
    return Rect(2, LineHeight(Font()) + 2, Width() - 2, Height() - 2);
}

void TGroupBox::TextChanged()
{
    if (auto* Box = static_cast<QGroupBox*>(Handle()))
        Box->setTitle(Caption());
}

void TGroupBox::FontChanged()
{
    TWinControl::FontChanged();
    // The caption line's height moves the client area.
    AlignControls();
}

void TGroupBox::ColorChanged()
{
    SetBackground(Handle(), Color());
    TWinControl::ColorChanged();
}

const TClassInfo& TGroupBox::ClassInfo()
{
    // Built once, at the first call, and linked to the parent's table by address; the other class
    // tables here work the same way. The colour given to CP::Color is the one the constructor
    // sets, so the two must change together.
    static const TClassInfo Info{
        QStringLiteral("TGroupBox"),
        &TWinControl::ClassInfo(),
        {
            CP::Align(),
            CP::Caption(),
            CP::Color(clBtnFace),
            CP::Enabled(),
            CP::Font(),
            CP::ParentColor(),
            CP::ParentFont(),
            TabOrderProp(),
            CP::Visible(),
        },
        Maker<TGroupBox>(),
    };
    return Info;
}

// ------------------------------------------------------------- page control

// The tab row(s) above the pages: the page control lays the tabs out, this
// draws them and turns a click into a page change.
class TTabHeader : public QWidget {
public:
    TTabHeader(TPageControl* Control, QWidget* Parent) : QWidget(Parent), FControl(Control) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Painting and mousePressEvent both ask for the layout afresh, so a click is tested
        // against the same rectangles that were drawn.
        const TPageControl::TTabLayout Layout = FControl->LayoutTabs();
        const int Active = FControl->ActivePageIndex();
        QPainter Painter(this);
        Painter.setFont(FControl->Font().Handle());
        auto DrawTab = [&](int Index) {
            QStyleOptionTab Option;
            Option.initFrom(this);
            Option.shape = QTabBar::RoundedNorth;
            Option.rect = ToQtRect(Layout.Tabs[static_cast<size_t>(Index)]);
            Option.text = FControl->Pages(Index)->Caption();
            Option.position = QStyleOptionTab::Middle;
            if (Index == Active)
                Option.state |= QStyle::State_Selected;
            style()->drawControl(QStyle::CE_TabBarTab, &Option, &Painter, this);
        };
        // The active tab last, so it overlaps its neighbours.
        for (int I = 0; I < FControl->PageCount(); ++I)
            if (I != Active)
                DrawTab(I);
        if (Active >= 0)
            DrawTab(Active);
    }

    void mousePressEvent(QMouseEvent* Event) override
    {
        if (Event->button() != Qt::LeftButton)
            return;
        const TPageControl::TTabLayout Layout = FControl->LayoutTabs();
        for (size_t I = 0; I < Layout.Tabs.size(); ++I)
            if (ToQtRect(Layout.Tabs[I]).contains(Event->position().toPoint())) {
                // The change handler may add or remove pages, after which Layout no longer
                // matches, so the loop ends here.
                FControl->TabClicked(static_cast<int>(I));
                return;
            }
    }

private:
    TPageControl* FControl;
};

namespace {

// The page control's own widget: the frame around the page area.
class TPageFrame : public QWidget {
public:
    QWidget* Header = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!Header)
            return;
        QPainter Painter(this);
        QStyleOptionTabWidgetFrame Option;
        Option.initFrom(this);
        Option.shape = QTabBar::RoundedNorth;
        // The frame begins where the header ends, so its height follows the number of tab rows.
        Option.rect = QRect(0, Header->height(), width(), height() - Header->height());
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &Option, &Painter, this);
    }
};

}  // namespace

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner)
{
    SetColor(clBtnFace);
    SetParentColor(true);
    FontChanged();
}

TTabSheet::~TTabSheet()
{
    // Leaves the list so that the page control keeps no pointer to a dead sheet. When the page
    // control itself is being destroyed it has already cleared FPageControl, and this is skipped.
    if (FPageControl)
        FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* Value) { SetParent(Value); }

int TTabSheet::PageIndex() const
{
    if (!FPageControl)
        return -1;
    const auto& Pages = FPageControl->FPages;
    return static_cast<int>(std::find(Pages.begin(), Pages.end(), this) - Pages.begin());
}

// Membership follows the parent. A parent that is no page control makes the cast null, so the
// sheet only leaves its old list; the same page control returns early, so the sheet is not listed
// twice. The base call comes first because InsertPage shows or hides the sheet's widget, which
// should have its new parent by then.
void TTabSheet::SetParent(TWinControl* AParent)
{
    TWinControl::SetParent(AParent);
    auto* Control = dynamic_cast<TPageControl*>(AParent);
    if (Control == FPageControl)
        return;
    if (FPageControl)
        FPageControl->RemovePage(this);
    FPageControl = Control;
    if (Control)
        Control->InsertPage(this);
}

void TTabSheet::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (FPageControl) {
        // A sheet in a page control fills the page area whatever bounds the caller or a stored
        // form asks for.
        const TRect Page = FPageControl->AlignClientRect();
        ALeft = Page.Left;
        ATop = Page.Top;
        AWidth = Page.Width();
        AHeight = Page.Height();
    }
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TTabSheet::TextChanged()
{
    // The tab's width changes, and with it maybe the rows and the page area.
    if (FPageControl)
        FPageControl->ArrangePages();
}

void TTabSheet::ColorChanged()
{
    SetBackground(Handle(), Color());
    TWinControl::ColorChanged();
}

const TClassInfo& TTabSheet::ClassInfo()
{
    using P = Published<TTabSheet>;
    static const TClassInfo Info{
        QStringLiteral("TTabSheet"),
        &TWinControl::ClassInfo(),
        {
            CP::Caption(),
            CP::Font(),
            P::Component("PageControl", &TTabSheet::PageControl, &TTabSheet::SetPageControl),
            CP::ParentFont(),
        },
        Maker<TTabSheet>(),
    };
    return Info;
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner, new TPageFrame)
{
    // Header and page area must exist before SetBounds below: ArrangePages does nothing while
    // either is null. Both are children of the frame widget, which also needs the header to know
    // where its frame begins.
    FHeader = new TTabHeader(this, Handle());
    FPageArea = new QWidget(Handle());
    static_cast<TPageFrame*>(Handle())->Header = FHeader;
    SetBounds(0, 0, 289, 193);
    SetColor(clBtnFace);
    SetParentColor(true);
    FontChanged();
}

TPageControl::~TPageControl()
{
    // The sheets go with the base class; they must not call back into the
    // part of this object already gone.
    for (TTabSheet* Page : FPages)
        Page->FPageControl = nullptr;
    FPages.clear();
}

int TPageControl::ActivePageIndex() const
{
    const auto It = std::find(FPages.begin(), FPages.end(), FActivePage);
    return It == FPages.end() ? -1 : static_cast<int>(It - FPages.begin());
}

void TPageControl::SetActivePageIndex(int Value)
{
    // An index out of range, -1 among them, means no active page, and all sheets are hidden.
    SetActivePage(Value >= 0 && Value < PageCount() ? Pages(Value) : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* Value)
{
    // A sheet that belongs to another page control is refused without an error. Changes made
    // through here do not raise OnChange; only TabClicked does.
    if (Value == FActivePage || (Value && Value->FPageControl != this))
        return;
    FActivePage = Value;
    ShowActivePage();
}

void TPageControl::SetMultiLine(bool Value)
{
    if (Value == FMultiLine)
        return;
    FMultiLine = Value;
    ArrangePages();
}

// Works in four steps: measure the tabs, break them into rows, turn the rows so the active one is
// lowest, and place each tab. Nothing is stored apart from the measurements, so the result always
// fits the present width, pages and active page.
TPageControl::TTabLayout TPageControl::LayoutTabs() const
{
    TTabLayout Layout;
    const int Count = PageCount();
    const int Available = std::max(1, Width() - 2 * HeaderIndent);
    // As wide as the style makes a tab bar's tabs, so its own margins leave
    // the whole caption showing; as low as the desktop's tabs, so the pages
    // keep the height the stored forms were laid out for.
    const QWidget* Header = FHeader ? static_cast<const QWidget*>(FHeader) : Handle();
    int TabHeight = 0;
    const std::vector<int>& Widths = TabWidths(Header->style(), TabHeight);

    // Rows as [first, end) ranges of tabs, filled greedily.
    std::vector<std::pair<int, int>> Rows;
    int Start = 0;
    int Used = 0;
    for (int I = 0; I < Count; ++I) {
        // With I > Start a row gets at least one tab, so a tab wider than the header stands alone
        // instead of leaving an empty row. At width 289 the room is 285: four tabs of 100 break
        // into [0, 2) and [2, 4), as a third would need 300. Without MultiLine all tabs share one
        // row.
        if (FMultiLine && I > Start && Used + Widths[static_cast<size_t>(I)] > Available) {
            Rows.emplace_back(Start, I);
            Start = I;
            Used = 0;
        }
        Used += Widths[static_cast<size_t>(I)];
    }
    if (Count > Start)
        Rows.emplace_back(Start, Count);

    const int RowCount = static_cast<int>(Rows.size());
    const int Active = ActivePageIndex();
    // With no active page the last row counts as active, which leaves the rows in their natural
    // order.
    int ActiveRow = RowCount - 1;
    for (int R = 0; R < RowCount; ++R)
        if (Active >= Rows[static_cast<size_t>(R)].first && Active < Rows[static_cast<size_t>(R)].second)
            ActiveRow = R;

    Layout.Tabs.resize(static_cast<size_t>(Count));
    // With two rows and the active tab in row 0, row 0 gets slot (0 + 2 - 1 - 0) % 2 = 1, the
    // lower one, and row 1 gets slot 0. With no pages the loop does not run, so the modulo never
    // sees zero.
    for (int R = 0; R < RowCount; ++R) {
        const auto [First, End] = Rows[static_cast<size_t>(R)];
        // Rows turn round so the active tab's row is the one next to the page.
        const int Slot = (R + RowCount - 1 - ActiveRow) % RowCount;
        const int Top = HeaderMargin + Slot * TabHeight;
        int RowWidth = 0;
        for (int I = First; I < End; ++I)
            RowWidth += Widths[static_cast<size_t>(I)];
        // Several rows are justified, each filling the width.
        const int Extra = RowCount > 1 ? std::max(0, Available - RowWidth) : 0;
        const int InRow = End - First;
        int X = HeaderIndent;
        for (int I = First; I < End; ++I) {
            const int K = I - First;
            // The spare width is shared out and the first tabs take the remainder. Two tabs of 100
            // in a room of 285 leave 85: the first gets 143, the second 142, and the row ends at
            // 287, exactly the indent short of 289.
            const int W = Widths[static_cast<size_t>(I)] + Extra / InRow + (K < Extra % InRow ? 1 : 0);
            Layout.Tabs[static_cast<size_t>(I)] = Rect(X, Top, X + W, Top + TabHeight);
            X += W;
        }
    }
    // One row that overflows is shifted until the active tab shows whole.
    if (RowCount == 1 && Active >= 0) {
        // At width 289 the right limit is 287; an active tab ending at 320 moves every tab 33 to
        // the left, so earlier tabs may start at negative positions.
        const int Overflow = Layout.Tabs[static_cast<size_t>(Active)].Right - (Width() - HeaderIndent);
        if (Overflow > 0)
            for (TRect& Tab : Layout.Tabs)
                OffsetRect(Tab, -Overflow, 0);
    }
    Layout.Rows = RowCount;
    // Without pages there is still room for one row, so the page area does not jump when the first
    // page arrives.
    Layout.Height = HeaderMargin + std::max(1, RowCount) * TabHeight;
    return Layout;
}

// Returns a reference into the FTabMeasure cache, good until a later call measures again.
// TabHeight is set on both paths.
const std::vector<int>& TPageControl::TabWidths(const QStyle* Style, int& TabHeight) const
{
    // Every page added, every caption read from a form and every resize lays
    // the tabs out again, and measuring each caption is the dear part.
    QStringList Captions;
    for (TTabSheet* Page : FPages)
        Captions.append(Page->Caption());
    TTabMeasure& M = FTabMeasure;
    if (M.Style == Style && M.Captions == Captions && M.Font == Font().Handle()) {
        TabHeight = M.Height;
        return M.Widths;
    }
    const QWidget* Header = FHeader ? static_cast<const QWidget*>(FHeader) : Handle();
    QStyleOptionTab Option;
    Option.initFrom(Header);
    Option.shape = QTabBar::RoundedNorth;
    const int HSpace = Style->pixelMetric(QStyle::PM_TabBarTabHSpace, &Option, Header);
    TCanvas Canvas;
    Canvas.SetFont(Font());
    // A caption measured before in the same font and style keeps its width:
    // a form's pages get their captions one by one, each a new layout.
    const TTabMeasure Before = M.Style == Style && M.Font == Font().Handle() ? std::move(M) : TTabMeasure();
    // Before has to take the old measurements before this line overwrites them. In another style
    // or font Before is empty and every caption is measured anew.
    M = {Captions, Font().Handle(), Style, Canvas.TextHeight(QStringLiteral("0")) + TabVSpace, {}};
    for (const QString& Caption : Captions) {
        const auto Known = std::find(Before.Captions.cbegin(), Before.Captions.cend(), Caption);
        // Old widths are reused only at the same height, since the height is part of the size
        // handed to the style. When one of three captions changes, only that one is measured.
        if (Known != Before.Captions.cend() && Before.Height == M.Height) {
            M.Widths.push_back(Before.Widths[static_cast<size_t>(Known - Before.Captions.cbegin())]);
            continue;
        }
        Option.text = Caption;
        // The accelerator marks are stripped because they are not drawn as characters and would
        // widen the tab.
        const QSize Content(Canvas.TextWidth(StripAccelChars(Caption)) + HSpace, M.Height);
        M.Widths.push_back(Style->sizeFromContents(QStyle::CT_TabBarTab, &Option, Content, Header).width());
    }
    TabHeight = M.Height;
    return M.Widths;
}

TRect TPageControl::TabRect(int Index) const { return LayoutTabs().Tabs.at(static_cast<size_t>(Index)); }

int TPageControl::RowCount() const { return LayoutTabs().Rows; }

TRect TPageControl::DisplayRect() const
{
    // These are coordinates of the page control itself, unlike AlignClientRect, which starts at 0,
    // 0 inside the page area. A header 46 high at 289 x 193 gives (4, 50) to (285, 189). The two
    // std::max calls keep a very small control from producing an inverted rectangle.
    const int Top = LayoutTabs().Height + PageFrame;
    return Rect(PageFrame, Top, std::max(PageFrame, Width() - PageFrame), std::max(Top, Height() - PageFrame));
}

TRect TPageControl::AlignClientRect() const
{
    // The page area as last arranged: every change that moves it arranges
    // the pages again.
    if (!FPageArea)
        return ClientRect();
    return Rect(0, 0, FPageArea->width(), FPageArea->height());
}

QWidget* TPageControl::ClientWidget() const { return FPageArea ? FPageArea : Handle(); }

void TPageControl::InsertPage(TTabSheet* Page)
{
    FPages.push_back(Page);
    // The first page becomes active by itself; later ones are added behind without taking over.
    if (!FActivePage)
        FActivePage = Page;
    ShowActivePage();
}

void TPageControl::RemovePage(TTabSheet* Page)
{
    const auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end())
        return;
    // Taken before the erase, because it picks the successor: with three pages, removing active
    // page 1 activates the one that moves into its place, and removing active page 2 gives min(2,
    // 1) = 1, the new last page. Removing an inactive page leaves the active one alone.
    const size_t Index = static_cast<size_t>(It - FPages.begin());
    FPages.erase(It);
    if (FActivePage == Page)
        FActivePage = FPages.empty() ? nullptr : FPages[std::min(Index, FPages.size() - 1)];
    ShowActivePage();
}

void TPageControl::ShowActivePage()
{
    for (TTabSheet* Page : FPages)
        if (Page->Handle())
            Page->Handle()->setVisible(Page == FActivePage);
    // The active row may have moved next to the page.
    ArrangePages();
}

void TPageControl::ArrangePages()
{
    if (!FHeader || !FPageArea)
        return;
    // The order matters: the header's height depends on the tab rows, the page area lies below the
    // header, and AlignClientRect reads the size just given to the page area. Only then can the
    // sheets and aligned children be placed.
    FHeader->setGeometry(0, 0, Width(), LayoutTabs().Height);
    FHeader->update();
    FPageArea->setGeometry(ToQtRect(DisplayRect()));
    const TRect Page = AlignClientRect();
    for (TTabSheet* Sheet : FPages)
        Sheet->SetBounds(Page.Left, Page.Top, Page.Width(), Page.Height());
    AlignControls();
    Handle()->update();
}

void TPageControl::TabClicked(int Index)
{
    // Clicking the active tab raises no OnChange. Otherwise the new page is already active and
    // visible when the handler runs.
    if (Index == ActivePageIndex())
        return;
    SetActivePage(Pages(Index));
    lp::SafeCall([this] {
        if (FOnChange)
            FOnChange(this);
    });
}

void TPageControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangePages();
}

void TPageControl::FontChanged()
{
    TWinControl::FontChanged();
    ArrangePages();
}

void TPageControl::ColorChanged()
{
    SetBackground(Handle(), Color());
    TWinControl::ColorChanged();
}

const TClassInfo& TPageControl::ClassInfo()
{
    using P = Published<TPageControl>;
    static const TClassInfo Info{
        QStringLiteral("TPageControl"),
        &TWinControl::ClassInfo(),
        {
            P::Component("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage),
            CP::Align(),
            CP::Font(),
            P::Bool("MultiLine", &TPageControl::MultiLine, &TPageControl::SetMultiLine, false),
            CP::ParentFont(),
            TabOrderProp(),
            P::Event<TNotifyEvent>("OnChange", &TPageControl::SetOnChange),
        },
        Maker<TPageControl>(),
    };
    return Info;
}

// --------------------------------------------------------------- radio group

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner, new TClassicGroupBox)
{
    static_cast<TClassicGroupBox*>(Handle())->SetControl(this);
    FGroup = new QButtonGroup(Handle());
    // idClicked comes from user clicks only, not from setChecked, so UpdateChecks can set the
    // buttons without raising OnClick.
    QObject::connect(FGroup, &QButtonGroup::idClicked, &FReceiver, [this](int Index) { ButtonClicked(Index); });
    FItems.SetOnChange([this](TObject*) { ItemsChanged(); });
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
    SetParentColor(true);
    FontChanged();
}

void TRadioGroup::SetColumns(int Value)
{
    // The lower bound also keeps ArrangeButtons from dividing by zero.
    Value = std::clamp(Value, 1, 16);
    if (Value == FColumns)
        return;
    FColumns = Value;
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int Value)
{
    // While loading, any index is kept because Items may be read later; Loaded checks it then.
    // Afterwards an index without an item becomes -1. Setting the index from code does not raise
    // OnClick.
    if (!IsLoading() && (Value < -1 || Value >= FItems.Count()))
        Value = -1;
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    UpdateChecks();
}

void TRadioGroup::ItemsChanged()
{
    // A deleted button leaves its QButtonGroup by itself. All buttons are made anew so that each
    // id is again the index of its item, which ButtonClicked relies on.
    for (QRadioButton* Button : FButtons)
        delete Button;
    FButtons.clear();
    for (int I = 0; I < FItems.Count(); ++I) {
        auto* Button = new QRadioButton(FItems.Strings(I), Handle());
        FGroup->addButton(Button, I);
        // A child added to a parent that is already showing stays hidden until it is shown
        // explicitly.
        Button->setVisible(true);
        FButtons.push_back(Button);
    }
    if (!IsLoading() && FItemIndex >= FItems.Count())
        FItemIndex = -1;
    ArrangeButtons();
    UpdateChecks();
}

void TRadioGroup::ArrangeButtons()
{
    const int Count = static_cast<int>(FButtons.size());
    if (Count == 0)
        return;
    // Rounded up, and filled column by column: five items in two columns make three rows, with
    // items 0 to 2 on the left. At 185 x 105 with a line height of 16 the area is 169 x 83 and a
    // cell 84 x 27, so item 4 lands in column 1, row 1, at (92, 45).
    const int Rows = (Count + FColumns - 1) / FColumns;
    const TRect Area = Rect(8, LineHeight(Font()) + 2, Width() - 8, Height() - 4);
    const int ColumnWidth = std::max(0, Area.Width() / FColumns);
    const int RowHeight = std::max(0, Area.Height() / Rows);
    for (int I = 0; I < Count; ++I)
        FButtons[static_cast<size_t>(I)]->setGeometry(Area.Left + I / Rows * ColumnWidth,
                                                      Area.Top + I % Rows * RowHeight, ColumnWidth, RowHeight);
}

void TRadioGroup::UpdateChecks()
{
    // Checking one button is enough, as the exclusive group clears the others.
    if (FItemIndex >= 0 && FItemIndex < static_cast<int>(FButtons.size())) {
        FButtons[static_cast<size_t>(FItemIndex)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none checked needs it off.
    FGroup->setExclusive(false);
    for (QRadioButton* Button : FButtons)
        Button->setChecked(false);
    FGroup->setExclusive(true);
}

void TRadioGroup::ButtonClicked(int Index)
{
    if (Index == FItemIndex)
        return;
    // Stored before Click so that the handler reads the new index. Qt has already checked the
    // button, so UpdateChecks is not needed.
    FItemIndex = Index;
    lp::SafeCall([this] { Click(); });
}

void TRadioGroup::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangeButtons();
}

void TRadioGroup::TextChanged()
{
    if (auto* Box = static_cast<QGroupBox*>(Handle()))
        Box->setTitle(Caption());
}

void TRadioGroup::FontChanged()
{
    TWinControl::FontChanged();
    ArrangeButtons();
}

void TRadioGroup::ColorChanged()
{
    SetBackground(Handle(), Color());
    TWinControl::ColorChanged();
}

void TRadioGroup::Loaded()
{
    TWinControl::Loaded();
    // The check SetItemIndex put off while loading, made now that the items are complete.
    if (FItemIndex < -1 || FItemIndex >= FItems.Count())
        FItemIndex = -1;
    UpdateChecks();
}

const TClassInfo& TRadioGroup::ClassInfo()
{
    using P = Published<TRadioGroup>;
    static const TClassInfo Info{
        QStringLiteral("TRadioGroup"),
        &TWinControl::ClassInfo(),
        {
            CP::Align(),
            CP::Caption(),
            P::Int<int>("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1),
            CP::Enabled(),
            CP::Font(),
            P::Int<int>("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1),
            P::Strings("Items", &TRadioGroup::Items),
            CP::ParentFont(),
            TabOrderProp(),
            CP::OnClick(),
        },
        Maker<TRadioGroup>(),
    };
    return Info;
}

// ----------------------------------------------------------------- check box

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new QCheckBox)
{
    // clicked, unlike toggled, is not emitted by setChecked, so the call that SetChecked makes on
    // the box does not come back here. By this time the box already shows the new state and
    // SetChecked only has to store it and call Click.
    QObject::connect(static_cast<QCheckBox*>(Handle()), &QCheckBox::clicked, &FReceiver,
                     [this](bool On) { lp::SafeCall([this, On] { SetChecked(On); }); });
    SetBounds(0, 0, 97, 17);
    FontChanged();
}

void TCheckBox::SetChecked(bool Value)
{
    // Only a real change goes on, so setting the same value twice raises OnClick once. A change
    // made by code raises it too, except while loading.
    if (Value == FChecked)
        return;
    FChecked = Value;
    if (auto* Box = static_cast<QCheckBox*>(Handle()))
        Box->setChecked(Value);
    // A stored value is no click; no handler is bound yet anyway.
    if (!IsLoading())
        Click();
}

void TCheckBox::TextChanged()
{
    if (auto* Box = static_cast<QCheckBox*>(Handle()))
        Box->setText(Caption());
}

const TClassInfo& TCheckBox::ClassInfo()
{
    using P = Published<TCheckBox>;
    static const TClassInfo Info{
        QStringLiteral("TCheckBox"),
        &TWinControl::ClassInfo(),
        {
            CP::Caption(),
            P::Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false),
            CP::Enabled(),
            CP::Font(),
            CP::ParentFont(),
            TabOrderProp(),
            CP::Visible(),
            CP::OnClick(),
        },
        Maker<TCheckBox>(),
    };
    return Info;
}

// ---------------------------------------------------------------------- edit

namespace {

struct CharKey {
    Qt::Key Key;
    char16_t Char;
};

// Keys that make a control character, as a desktop edit reports them.
constexpr std::array<CharKey, 4> ControlCharKeys = {{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},
}};

// The character a key makes; none for keys that make none (arrows, function
// keys, Alt combinations, text of several characters from an input method).
std::optional<QChar> KeyChar(const QKeyEvent& Event)
{
    const Qt::KeyboardModifiers Modifiers = Event.modifiers();
    const int Key = Event.key();
    if (Modifiers & Qt::AltModifier)
        return std::nullopt;
    if (Modifiers & Qt::ControlModifier) {
        // Ctrl with a letter makes the codes 1 to 26: Ctrl+A is 1, Ctrl+C is 3. Other Ctrl
        // combinations go straight to the edit field.
        if (Key >= Qt::Key_A && Key <= Qt::Key_Z)
            return QChar(static_cast<char16_t>(Key - Qt::Key_A + 1));
        return std::nullopt;
    }
    // Looked up by key before the text is tried, because the text of these keys is not printable
    // and would be turned away below.
    for (const CharKey& C : ControlCharKeys)
        if (C.Key == Key)
            return QChar(C.Char);
    const QString Text = Event.text();
    // A character outside the basic plane takes two UTF-16 units, so it counts as no single
    // character and bypasses the handler.
    if (Text.size() == 1 && Text[0].isPrint())
        return Text[0];
    return std::nullopt;
}

}  // namespace

// Hands every character key to the control's key-press handler first, and the
// loss of the focus to its exit handler.
class TEditWidget : public QLineEdit {
public:
    TEdit* Control = nullptr;

protected:
    // Keys without a character go directly to QLineEdit. For the others KeyPress decides: none
    // drops the key, the same character lets the original event through, and a different one is
    // carried out by Replace.
    void keyPressEvent(QKeyEvent* Event) override
    {
        const std::optional<QChar> Typed = KeyChar(*Event);
        if (!Control || !Typed) {
            QLineEdit::keyPressEvent(Event);
            return;
        }
        const std::optional<QChar> Key = Control->KeyPress(*Typed);
        if (!Key) {
            // An accepted event is not passed on to the parent widget, so a dropped key has no
            // effect there either.
            Event->accept();
            return;
        }
        if (*Key == *Typed) {
            QLineEdit::keyPressEvent(Event);
            return;
        }
        Replace(*Key);
    }

    void focusOutEvent(QFocusEvent* Event) override
    {
        QLineEdit::focusOutEvent(Event);
        // A popup menu or another application taking over is no exit: the
        // focus comes back here.
        const Qt::FocusReason Reason = Event->reason();
        if (Control && Reason != Qt::PopupFocusReason && Reason != Qt::ActiveWindowFocusReason)
            Control->Exit();
    }

private:
    // Handles the key that makes Char, as if the user had typed it.
    void Replace(QChar Char)
    {
        const QString Text(Char);
        // Checked before the Ctrl codes, since the two overlap: 8 and 13 are also Ctrl+H and
        // Ctrl+M but should act as Backspace and Return. For 13 the first match, Return, is used.
        // The base class's handler is called directly, so the program is not asked about the new
        // key.
        for (const CharKey& C : ControlCharKeys)
            if (C.Char == Char.unicode()) {
                QKeyEvent Event(QEvent::KeyPress, C.Key, Qt::NoModifier, Text);
                QLineEdit::keyPressEvent(&Event);
                return;
            }
        if (Char.unicode() >= 1 && Char.unicode() <= 26) {
            // Turns a code back into its shortcut: 3 becomes Key_A + 2, which is Ctrl+C, and the
            // field copies.
            QKeyEvent Event(QEvent::KeyPress, Qt::Key_A + Char.unicode() - 1, Qt::ControlModifier, Text);
            QLineEdit::keyPressEvent(&Event);
            return;
        }
        // insert() replaces a selection, just as typing does.
        if (Char.isPrint())
            insert(Text);
    }
};

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new TEditWidget), FEdit(static_cast<TEditWidget*>(Handle()))
{
    FEdit->Control = this;
    // textChanged comes for typing and for setText alike, so OnChange also follows a text set by
    // code. SetText runs first to let the handler read the new text; TextChanged then finds the
    // field equal and does not write back, which ends the round trip.
    QObject::connect(FEdit, &QLineEdit::textChanged, &FReceiver, [this](const QString& Text) {
        SetText(Text);
        lp::SafeCall([this] {
            if (FOnChange)
                FOnChange(this);
        });
    });
    SetBounds(0, 0, 121, 21);
    SetParentColor(false);
    ColorChanged();
    FontChanged();
}

TEdit::~TEdit()
{
    // A key or focus event that still reaches the widget after this must find no control to call.
    if (Handle())
        FEdit->Control = nullptr;
}

// The handler is given the parameter Key, and what it holds afterwards is the answer: a null
// character, or a handler that raised, drops the key. Turning "a" into "A" returns "A", which the
// widget then inserts in place of the typed letter.
std::optional<QChar> TEdit::KeyPress(QChar Key)
{
    if (!FOnKeyPress)
        return Key;
    if (!TryCall([&] { FOnKeyPress(this, Key); }) || Key.isNull())
        return std::nullopt;
    return Key;
}

void TEdit::Exit()
{
    lp::SafeCall([this] {
        if (FOnExit)
            FOnExit(this);
    });
}

void TEdit::TextChanged()
{
    // setText moves the cursor to the end and clears the undo history, so it must not run for text
    // the user has just typed.
    if (Handle() && FEdit->text() != Text())
        FEdit->setText(Text());
}

void TEdit::ColorChanged()
{
    SetBackground(Handle(), Color(), QPalette::Base);
    TWinControl::ColorChanged();
}

const TClassInfo& TEdit::ClassInfo()
{
    using P = Published<TEdit>;
    static const TClassInfo Info{
        QStringLiteral("TEdit"),
        &TWinControl::ClassInfo(),
        {
            CP::Color(clWindow),
            CP::Enabled(),
            CP::Font(),
            CP::ParentFont(),
            TabOrderProp(),
            TextProp(),
            P::Event<TNotifyEvent>("OnChange", &TEdit::SetOnChange),
            P::Event<TNotifyEvent>("OnExit", &TEdit::SetOnExit),
            P::Event<TKeyPressEvent>("OnKeyPress", &TEdit::SetOnKeyPress),
        },
        Maker<TEdit>(),
    };
    return Info;
}

// ------------------------------------------------------------------- up-down

namespace {

// Steps an up-down from the Up and Down keys of its associate.
class TArrowKeyFilter : public QObject {
public:
    explicit TArrowKeyFilter(std::function<void(bool Up)> Step) : FStep(std::move(Step)) {}

    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress)
            return false;
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key != Qt::Key_Up && Key != Qt::Key_Down)
            return false;
        lp::SafeCall([&] { FStep(Key == Qt::Key_Up); });
        // Returning true keeps the arrow key from the associate. Held keys send further KeyPress
        // events and so keep stepping.
        return true;
    }

private:
    std::function<void(bool Up)> FStep;
};

}  // namespace

TUpDown::TUpDown(TComponent* AOwner)
    : TWinControl(AOwner), FKeyFilter(std::make_unique<TArrowKeyFilter>([this](bool Up) { Step(Up); }))
{
    FUpButton = new QToolButton(Handle());
    FUpButton->setArrowType(Qt::UpArrow);
    FDownButton = new QToolButton(Handle());
    FDownButton->setArrowType(Qt::DownArrow);
    for (QToolButton* Button : {FUpButton, FDownButton}) {
        // Clicking an arrow leaves the focus in the associate, so no exit handler runs there and
        // the arrow keys go on working.
        Button->setFocusPolicy(Qt::NoFocus);
        Button->setAutoRepeat(true);
        // A step on every press and repeat, as a held arrow keeps stepping;
        // the release adds none.
        const bool Up = Button == FUpButton;
        QObject::connect(Button, &QToolButton::pressed, &FReceiver, [this, Up] { lp::SafeCall([this, Up] { Step(Up); }); });
    }
    SetBounds(0, 0, 15, 25);
}

TUpDown::~TUpDown() = default;

void TUpDown::SetAssociate(TWinControl* Value)
{
    if (Value == FAssociate || Value == this)
        return;
    if (FAssociate) {
        // The old associate is fully released first; otherwise its arrow keys would still step
        // this control.
        FAssociate->RemoveFreeNotification(this);
        if (FAssociate->Handle())
            FAssociate->Handle()->removeEventFilter(FKeyFilter.get());
    }
    FAssociate = Value;
    if (!Value)
        return;
    // Asks to be told when the associate is destroyed, so that Notification can clear the pointer.
    Value->FreeNotification(this);
    if (Value->Handle())
        Value->Handle()->installEventFilter(FKeyFilter.get());
    ShowPosition();
}

void TUpDown::SetMin(int16_t Value)
{
    if (Value == FMin)
        return;
    FMin = Value;
    // Sets the present position again, which pulls it inside the new limits.
    SetPosition(FPosition);
}

void TUpDown::SetMax(int16_t Value)
{
    if (Value == FMax)
        return;
    FMax = Value;
    SetPosition(FPosition);
}

// The limits work in either order: with Min 10 and Max 0, a Value of 15 becomes 10. While loading
// the value is stored as it is, and Loaded calls this again to bring it into range and show it.
void TUpDown::SetPosition(int16_t Value)
{
    // While loading, Min and Max may still come.
    if (!IsLoading())
        Value = std::max(std::min(FMin, FMax), std::min(std::max(FMin, FMax), Value));
    // Shown even when unchanged: the associate's text may have been typed over.
    FPosition = Value;
    ShowPosition();
}

// With limits 0 to 100 and Increment 10, a step up from 95 would give 105 and is cut to 100; from
// 100 it returns before OnChanging is asked. With Wrap both cases go to 0. The sum is an int, so
// it can pass the 16-bit range before it is compared. Both callers run this inside SafeCall.
void TUpDown::Step(bool Up)
{
    const int Low = std::min(FMin, FMax);
    const int High = std::max(FMin, FMax);
    int NewValue = FPosition + (Up ? FIncrement : -FIncrement);
    if (NewValue > High) {
        if (FWrap)
            NewValue = Low;
        else if (FPosition >= High)
            return;
        else
            NewValue = High;
    } else if (NewValue < Low) {
        if (FWrap)
            NewValue = High;
        else if (FPosition <= Low)
            return;
        else
            NewValue = Low;
    }
    // The handler sees the value already cut or wrapped and can refuse it through AllowChange; the
    // position and the associate's text then stay as they were.
    bool AllowChange = true;
    if (FOnChanging)
        FOnChanging(this, AllowChange, NewValue);
    if (AllowChange)
        SetPosition(static_cast<int16_t>(NewValue));
}

void TUpDown::ShowPosition()
{
    if (FAssociate && !IsLoading())
        FAssociate->SetText(IntToStr(FPosition));
}

void TUpDown::ArrangeButtons()
{
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
    const int Half = Height() / 2;
    FUpButton->setGeometry(0, 0, std::max(0, Width()), std::max(0, Half));
    FDownButton->setGeometry(0, Half, std::max(0, Width()), std::max(0, Height() - Half));
}

void TUpDown::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangeButtons();
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation)
{
    TWinControl::Notification(AComponent, Operation);
    // Only the pointer is dropped, since the associate is going away and needs no detaching.
    if (Operation == TOperation::opRemove && AComponent == FAssociate)
        FAssociate = nullptr;
}

void TUpDown::Loaded()
{
    TWinControl::Loaded();
    // Min, Max and the associate are all known now.
    SetPosition(FPosition);
}

const TClassInfo& TUpDown::ClassInfo()
{
    using P = Published<TUpDown>;
    static const TClassInfo Info{
        QStringLiteral("TUpDown"),
        &TWinControl::ClassInfo(),
        {
            P::Component("Associate", &TUpDown::Associate, &TUpDown::SetAssociate),
            P::Int<int>("Increment", &TUpDown::Increment, &TUpDown::SetIncrement, 1),
            P::Int<int16_t>("Max", &TUpDown::Max, &TUpDown::SetMax, 100),
            P::Int<int16_t>("Min", &TUpDown::Min, &TUpDown::SetMin, 0),
            P::Int<int16_t>("Position", &TUpDown::Position, &TUpDown::SetPosition, 0),
            TabOrderProp(),
            P::Bool("Wrap", &TUpDown::Wrap, &TUpDown::SetWrap, false),
            P::Event<TUDChangingEvent>("OnChanging", &TUpDown::SetOnChanging),
        },
        Maker<TUpDown>(),
    };
    return Info;
}

// ----------------------------------------------------------------- combo box

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner, new QComboBox)
{
    QComboBox* Box = ComboBox();
    // lineEdit() is null until the box is editable, and the connections below need it.
    Box->setEditable(true);
    // The list is the program's: Enter adds nothing, typing completes nothing.
    Box->setInsertPolicy(QComboBox::NoInsert);
    Box->setCompleter(nullptr);
    // activated and textEdited report only the user's actions, so they lead to OnChange.
    // textChanged also reports changes made by code and therefore only copies the text to the
    // control.
    QObject::connect(Box, &QComboBox::activated, &FReceiver, [this](int Index) { UserChanged(Index); });
    QObject::connect(Box->lineEdit(), &QLineEdit::textEdited, &FReceiver, [this](const QString&) { UserChanged(-1); });
    QObject::connect(Box->lineEdit(), &QLineEdit::textChanged, &FReceiver, [this](const QString& Text) { SetText(Text); });
    FItems.SetOnChange([this](TObject*) { ItemsChanged(); });
    SetBounds(0, 0, 145, 21);
    FontChanged();
}

QComboBox* TComboBox::ComboBox() const { return static_cast<QComboBox*>(Handle()); }

void TComboBox::SetItemIndex(int Value)
{
    if (Value < -1 || Value >= FItems.Count())
        Value = -1;
    if (Value == FItemIndex)
        return;
    // Stored before the box is touched: changing the field emits textChanged, which calls SetText,
    // and TextChanged then finds equal texts and leaves this index alone. OnChange is not raised.
    FItemIndex = Value;
    QComboBox* Box = ComboBox();
    Box->setCurrentIndex(Value);
    Box->setEditText(Value >= 0 ? FItems.Strings(Value) : QString());
}

void TComboBox::ItemsChanged()
{
    QComboBox* Box = ComboBox();
    {
        // Refilling the list would clear the field; the text stays as it was.
        const QSignalBlocker BlockBox(Box);
        // The line edit is a separate object with its own signals, so blocking the box alone would
        // still let the cleared text through to SetText.
        const QSignalBlocker BlockEdit(Box->lineEdit());
        Box->clear();
        Box->addItems(FItems.Lines());
        Box->setEditText(Text());
    }
    // The index survives only if that item still holds the current text. With "b" chosen at index
    // 1 of "a", "b", putting "x" in front makes item 1 "a", and the index becomes -1.
    if (FItemIndex >= FItems.Count() || (FItemIndex >= 0 && FItems.Strings(FItemIndex) != Text()))
        FItemIndex = -1;
}

// Text and index are both up to date before OnChange runs. Typing passes -1, even if the typed
// text equals an item.
void TComboBox::UserChanged(int NewIndex)
{
    SetText(ComboBox()->currentText());
    FItemIndex = NewIndex;
    lp::SafeCall([this] {
        if (FOnChange)
            FOnChange(this);
    });
}

void TComboBox::TextChanged()
{
    QLineEdit* Edit = ComboBox()->lineEdit();
    // The field itself reports what the user typed or picked; anything else
    // came from code.
    if (Edit->text() == Text())
        return;
    // Text set by code belongs to no item, even when one reads the same. The setText below comes
    // back through textChanged, finds equal texts and stops.
    FItemIndex = -1;
    Edit->setText(Text());
}

const TClassInfo& TComboBox::ClassInfo()
{
    using P = Published<TComboBox>;
    static const TClassInfo Info{
        QStringLiteral("TComboBox"),
        &TWinControl::ClassInfo(),
        {
            CP::Font(),
            P::Int<int>("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight, std::nullopt),
            P::Strings("Items", &TComboBox::Items),
            CP::ParentFont(),
            TabOrderProp(),
            TextProp(),
            P::Event<TNotifyEvent>("OnChange", &TComboBox::SetOnChange),
        },
        Maker<TComboBox>(),
    };
    return Info;
}

// -------------------------------------------------------------------- button

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new QPushButton)
{
    QObject::connect(static_cast<QPushButton*>(Handle()), &QPushButton::clicked, &FReceiver,
                     [this] { lp::SafeCall([this] { Click(); }); });
    SetBounds(0, 0, 75, 25);
    FontChanged();
}

void TButton::TextChanged()
{
    if (auto* Button = static_cast<QPushButton*>(Handle()))
        Button->setText(Caption());
}

const TClassInfo& TButton::ClassInfo()
{
    static const TClassInfo Info{
        QStringLiteral("TButton"),
        &TWinControl::ClassInfo(),
        {
            CP::Caption(),
            CP::Font(),
            CP::ParentFont(),
            TabOrderProp(),
            CP::OnClick(),
        },
        Maker<TButton>(),
    };
    return Info;
}

// -------------------------------------------------------------- speed button

namespace {

// The pictures of a glyph strip, the bottom-left pixel's colour see-through:
// the first for the normal state, the second for the disabled one.
QIcon GlyphIcon(const QImage& Strip, int NumGlyphs)
{
    // A strip narrower than its number of pictures would give pictures of width zero.
    if (Strip.isNull() || Strip.width() < NumGlyphs)
        return {};
    const QImage Source = Strip.convertToFormat(QImage::Format_ARGB32);
    // Read once from the whole strip, so both pictures use the same see-through colour.
    const QRgb Transparent = Source.pixel(0, Source.height() - 1);
    const int Width = Source.width() / NumGlyphs;
    QIcon Icon;
    // A strip of 32 x 16 with two glyphs is cut at x 0 and 16 into pictures 16 wide. Pictures
    // after the second are ignored. With just one, Qt derives the disabled look from the normal
    // picture.
    for (int I = 0; I < std::min(NumGlyphs, 2); ++I) {
        QImage Picture = Source.copy(I * Width, 0, Width, Source.height());
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X)
                if (Picture.pixel(X, Y) == Transparent)
                    Picture.setPixel(X, Y, qRgba(0, 0, 0, 0));
        Icon.addPixmap(QPixmap::fromImage(Picture), I == 0 ? QIcon::Normal : QIcon::Disabled);
    }
    return Icon;
}

void ApplyFont(QWidget* Widget, const TFont& Font)
{
    if (!Widget)
        return;
    Widget->setFont(Font.Handle());
    QPalette Palette = Widget->palette();
    // A QFont has no colour, so the colour of the TFont travels through the palette.
    Palette.setColor(QPalette::ButtonText, ToQColor(Font.Color()));
    Palette.setColor(QPalette::WindowText, ToQColor(Font.Color()));
    Widget->setPalette(Palette);
}

}  // namespace

// Brings the icon up to date before it is drawn, so a glyph changed in place
// through Glyph() shows too.
class TSpeedButtonWidget : public QToolButton {
public:
    TSpeedButton* Control = nullptr;

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        // Setting an icon asks for another repaint, but UpdateIcon has recorded the glyph's key by
        // then and does nothing the next time, so painting does not repeat endlessly.
        if (Control)
            Control->UpdateIcon();
        QToolButton::paintEvent(Event);
    }
};

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner), FButton(new TSpeedButtonWidget)
{
    FButton->Control = this;
    FButton->setFocusPolicy(Qt::NoFocus);
    SetHandle(FButton);
    QObject::connect(FButton, &QToolButton::clicked, &FReceiver, [this] { lp::SafeCall([this] { Click(); }); });
    SetBounds(0, 0, 23, 22);
    FontChanged();
}

TSpeedButton::~TSpeedButton()
{
    if (Handle())
        FButton->Control = nullptr;
}

void TSpeedButton::SetGlyph(const TBitmap& Value)
{
    FGlyph.Assign(&Value);
    // The pixels no longer come from the named file.
    FGlyphFile.clear();
    UpdateIcon();
}

void TSpeedButton::SetGlyphFile(const QString& Value)
{
    if (Value == FGlyphFile)
        return;
    QImage Image;
    // Loading goes into a local image first, so a file that cannot be read throws while the old
    // glyph and name are still in place. An empty name skips loading and clears the glyph.
    if (!Value.isEmpty() && !Image.load(Value))
        throw EInvalidGraphic(QStringLiteral("Cannot load the glyph \"%1\"").arg(Value));
    FGlyph.SetImage(Image);
    FGlyphFile = Value;
    UpdateIcon();
}

void TSpeedButton::SetNumGlyphs(int Value)
{
    // The lower bound keeps the divisions by FNumGlyphs valid.
    Value = std::clamp(Value, 1, 4);
    if (Value == FNumGlyphs)
        return;
    FNumGlyphs = Value;
    UpdateIcon();
}

void TSpeedButton::UpdateIcon()
{
    // QImage's cache key changes whenever the pixels do, so comparing it with the last one finds
    // edits made in place without looking at the pixels. The glyph count is compared too, since it
    // changes how the same strip is cut.
    const qint64 Key = FGlyph.Image().cacheKey();
    if (!Handle() || (Key == FIconKey && FNumGlyphs == FIconGlyphs))
        return;
    FIconKey = Key;
    FIconGlyphs = FNumGlyphs;
    FButton->setIcon(GlyphIcon(FGlyph.Image(), FNumGlyphs));
    FButton->setIconSize(QSize(FGlyph.Width() / FNumGlyphs, FGlyph.Height()));
}

void TSpeedButton::TextChanged()
{
    if (!Handle())
        return;
    FButton->setText(Caption());
    FButton->setToolButtonStyle(Caption().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::FontChanged()
{
    ApplyFont(Handle(), Font());
    TControl::FontChanged();
}

const TClassInfo& TSpeedButton::ClassInfo()
{
    using P = Published<TSpeedButton>;
    static const TClassInfo Info{
        QStringLiteral("TSpeedButton"),
        &TControl::ClassInfo(),
        {
            CP::Caption(),
            CP::Enabled(),
            P::Str("GlyphFile", &TSpeedButton::GlyphFile, &TSpeedButton::SetGlyphFile),
            P::Int<int>("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1),
            CP::OnClick(),
        },
        Maker<TSpeedButton>(),
    };
    return Info;
}

// --------------------------------------------------------------- open dialog

namespace {

TOpenDialog::TRunner& OpenDialogRunner()
{
    static TOpenDialog::TRunner Runner;
    return Runner;
}

// "Text files (*.txt)|*.txt|All|*" as Qt writes it: "Text files (*.txt);;All (*)".
// Qt reads the patterns from the last parentheses, so a description's own
// pattern list gives way to the one that follows it.
QString QtFileFilter(const QString& Filter)
{
    // Matches only final parentheses that contain an asterisk: "Text files (*.txt)" becomes "Text
    // files", while "Reports (old)" stays whole.
    static const QRegularExpression OwnPatterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)$"));
    const QStringList Parts = Filter.split(QLatin1Char('|'));
    QStringList Result;
    // Description and patterns come in pairs; a last part without a partner is left out, and an
    // empty filter gives an empty result.
    for (int I = 0; I + 1 < Parts.size(); I += 2) {
        QString Description = Parts[I].trimmed();
        Description.remove(OwnPatterns);
        QStringList Patterns = Parts[I + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& Pattern : Patterns)
            Pattern = Pattern.trimmed();
        // "Images|*.bmp; *.png" becomes "Images (*.bmp *.png)". Both texts go in with one arg()
        // call, so a "%2" inside the description is not taken for a placeholder.
        Result << QStringLiteral("%1 (%2)").arg(Description, Patterns.join(QLatin1Char(' ')));
    }
    return Result.join(QStringLiteral(";;"));
}

std::optional<QString> RunFileDialog(const TOpenDialog& Dialog)
{
    // The directory alone opens there; with a file name too, "/data" and "a.txt" give
    // "/data/a.txt", which also preselects the file. filePath() leaves an absolute file name as it
    // is.
    QString Start = Dialog.InitialDir();
    if (!Dialog.FileName().isEmpty())
        Start = Dialog.InitialDir().isEmpty() ? Dialog.FileName() : QDir(Dialog.InitialDir()).filePath(Dialog.FileName());
    const QString Title = Dialog.Title().isEmpty() ? QFileDialog::tr("Open") : Dialog.Title();
    const QString Chosen =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), Title, Start, QtFileFilter(Dialog.Filter()));
    if (Chosen.isEmpty())
        return std::nullopt;
    return QFileInfo(Chosen).absoluteFilePath();
}

}  // namespace

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

void TOpenDialog::SetRunner(TRunner Runner) { OpenDialogRunner() = std::move(Runner); }

bool TOpenDialog::Execute()
{
    const std::optional<QString> Chosen = OpenDialogRunner() ? OpenDialogRunner()(*this) : RunFileDialog(*this);
    if (!Chosen)
        return false;
    // Reached only after a choice, so cancelling keeps the earlier file name.
    FFileName = *Chosen;
    return true;
}

const TClassInfo& TOpenDialog::ClassInfo()
{
    using P = Published<TOpenDialog>;
    static const TClassInfo Info{
        QStringLiteral("TOpenDialog"),
        nullptr,
        {
            P::Str("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName),
            P::Str("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter),
            P::Str("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir),
            P::Str("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle),
        },
        Maker<TOpenDialog>(),
    };
    return Info;
}

// ---------------------------------------------------------------- colour grid

const TEnumInfo GridOrderingInfo{"TGridOrdering", {"go16x1"}};

namespace {

constexpr int GridCells = 16;

// The position in this list is the ForegroundIndex that forms store, so reordering it would change
// the colours of saved forms.
constexpr std::array<TColor, GridCells> GridColors = {{
    clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clSilver,
    clGray, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite,
}};

// Painting and hit-testing share this: cell Index spans x from
// Index * Width / 16 up to (Index + 1) * Width / 16.
QRect CellRect(int Index, const QSize& Size)
{
    // Each cell ends where the next begins, so rounding leaves no gaps: at width 100, cell 2 spans
    // 12 to 18 and cell 3 spans 18 to 25, one pixel more.
    const int Left = Index * Size.width() / GridCells;
    const int Right = (Index + 1) * Size.width() / GridCells;
    return QRect(Left, 0, Right - Left, Size.height());
}

int CellAt(const QPoint& Point, const QSize& Size)
{
    for (int I = 0; I < GridCells; ++I)
        if (CellRect(I, Size).contains(Point))
            return I;
    return -1;
}

// Black on light cells, white on dark ones.
QColor MarkColor(TColor Cell)
{
    // Weighted brightness from 0 to 255, in whole numbers. Pure blue gives 255 * 114 / 1000 = 29
    // and a white mark, pure green 149 and a black one; a grey of 128 is not above the limit and
    // gets white.
    const int Luma = (GetRValue(Cell) * 299 + GetGValue(Cell) * 587 + GetBValue(Cell) * 114) / 1000;
    return Luma > 128 ? Qt::black : Qt::white;
}

}  // namespace

class TColorGridWidget : public QWidget {
public:
    TColorGrid* Control = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!Control)
            return;
        QPainter Painter(this);
        for (int I = 0; I < GridCells; ++I)
            Painter.fillRect(CellRect(I, size()), ToQColor(GridColors[static_cast<size_t>(I)]));
        // A frame two pixels thick, two pixels inside the selected cell.
        const int Selected = Control->ForegroundIndex();
        Painter.setPen(MarkColor(GridColors[static_cast<size_t>(Selected)]));
        Painter.setBrush(Qt::NoBrush);
        const QRect Cell = CellRect(Selected, size());
        // drawRect strokes one pixel beyond the width, hence the extra 1. In a cell 10 wide, inset
        // 2 draws from x 2 to 7, leaving two pixels free on both sides; inset 3 adds the inner
        // line.
        for (int Inset : {2, 3})
            Painter.drawRect(Cell.adjusted(Inset, Inset, -Inset - 1, -Inset - 1));
    }

    void mousePressEvent(QMouseEvent* Event) override
    {
        if (!Control || Event->button() != Qt::LeftButton)
            return;
        // The press selects at once and dragging selects further, but Click waits for the release
        // and comes only if that happens inside the grid. While dragging outside the cells, CellAt
        // gives -1 and the last choice stays.
        FPressed = true;
        Select(Event->position().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* Event) override
    {
        if (FPressed)
            Select(Event->position().toPoint());
    }

    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        if (!Control || Event->button() != Qt::LeftButton || !FPressed)
            return;
        FPressed = false;
        if (rect().contains(Event->position().toPoint()))
            lp::SafeCall([this] { Control->Click(); });
    }

private:
    void Select(const QPoint& Point)
    {
        const int Cell = CellAt(Point, size());
        if (Control && Cell >= 0)
            Control->SetForegroundIndex(Cell);
    }

    bool FPressed = false;
};

TColorGrid::TColorGrid(TComponent* AOwner)
    : TWinControl(AOwner, new TColorGridWidget), FGrid(static_cast<TColorGridWidget*>(Handle()))
{
    FGrid->Control = this;
    SetBounds(0, 0, 160, 20);
}

TColorGrid::~TColorGrid()
{
    if (Handle())
        FGrid->Control = nullptr;
}

void TColorGrid::SetForegroundIndex(int Value)
{
    // The clamp keeps the index valid for GridColors, which painting and ForegroundColor index
    // without a check of their own.
    Value = std::clamp(Value, 0, GridCells - 1);
    if (Value == FForegroundIndex)
        return;
    FForegroundIndex = Value;
    Invalidate();
}

TColor TColorGrid::ForegroundColor() const { return GridColors[static_cast<size_t>(FForegroundIndex)]; }

const TClassInfo& TColorGrid::ClassInfo()
{
    using P = Published<TColorGrid>;
    static const TClassInfo Info{
        QStringLiteral("TColorGrid"),
        &TWinControl::ClassInfo(),
        {
            P::Bool("BackgroundEnabled", &TColorGrid::BackgroundEnabled, &TColorGrid::SetBackgroundEnabled, true),
            P::Int<int>("ForegroundIndex", &TColorGrid::ForegroundIndex, &TColorGrid::SetForegroundIndex, 0),
            P::Enum<TGridOrdering>("GridOrdering", &TColorGrid::GridOrdering, &TColorGrid::SetGridOrdering,
                                   GridOrderingInfo, std::nullopt),
            TabOrderProp(),
            CP::OnClick(),
        },
        Maker<TColorGrid>(),
    };
    return Info;
}

// --------------------------------------------------------------- message box

namespace {
std::function<void(const QString&, const QString&)>& MessageBoxRunner()
{
    static std::function<void(const QString&, const QString&)> Runner;
    return Runner;
}
}  // namespace

void SetMessageBoxRunner(std::function<void(const QString& Text, const QString& Caption)> Runner)
{
    // An empty function brings the real message box back.
    MessageBoxRunner() = std::move(Runner);
}

void ShowMessageBox(const QString& Text, const QString& Caption)
{
    if (MessageBoxRunner()) {
        MessageBoxRunner()(Text, Caption);
        return;
    }
    QMessageBox Box(QMessageBox::NoIcon, Caption, Text, QMessageBox::Ok, QApplication::activeWindow());
    // Blocks until the user closes the box, so the caller goes on only afterwards.
    Box.exec();
}

// ------------------------------------------------------------------ registry

void RegisterStockControls()
{
    // Taking the addresses also builds the tables that do not exist yet. A new control has to be
    // added to this list to be registered.
    for (const TClassInfo* Info : {
             &TGroupBox::ClassInfo(), &TPageControl::ClassInfo(), &TTabSheet::ClassInfo(),
             &TRadioGroup::ClassInfo(), &TCheckBox::ClassInfo(), &TEdit::ClassInfo(),
             &TUpDown::ClassInfo(), &TComboBox::ClassInfo(), &TButton::ClassInfo(),
             &TSpeedButton::ClassInfo(), &TOpenDialog::ClassInfo(), &TColorGrid::ClassInfo(),
         })
        RegisterClass(*Info);
}

}  // namespace lp
