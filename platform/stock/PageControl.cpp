// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "PageControl.h"

#include "Accessibility.h"
#include "StockCommon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QPainter>
#include <QStyleOptionTab>

#include <algorithm>
#include <iterator>
#include <utility>

namespace lp {

using namespace StockDetail;

namespace {

// Page control geometry: the frame around the page area, the header's
// indent at both ends, the room above the top row for the raised tab, and
// the space above and below a tab's caption.
constexpr int PageFrame = 4;
constexpr int HeaderIndent = 2;
constexpr int HeaderMargin = 2;
constexpr int TabVSpace = 6;

}  // namespace

// The tab row(s) above the pages: the page control lays the tabs out, this
// draws them and turns a click into a page change.
class TTabHeader : public QWidget {
public:
    TTabHeader(TPageControl* Control, QWidget* Parent) : QWidget(Parent), FControl(Control) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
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
            if (Index == Active && ShowsFocus(FControl->Handle()))
                DrawFocusFrame(Painter, Option.rect.adjusted(2, 2, -2, -1),
                               Option.palette.color(QPalette::WindowText));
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
                FControl->SelectPage(static_cast<int>(I), Qt::MouseFocusReason);
                return;
            }
    }

private:
    TPageControl* FControl;
};

namespace {

// The page control's own widget: the frame around the page area, and the
// keyboard focus of the page control, shown on the active tab.
class TPageFrame : public TControlWidget<QWidget> {
public:
    // Cleared when the page control goes.
    const TPageControl* Control = nullptr;
    QWidget* Header = nullptr;
    std::function<void(int Step)> StepPage;
    // What a click on tab Index does.
    std::function<void(int Index)> ClickTab;
    // The page last said to be the active one.
    int Announced = -1;

protected:
    // Not QWidget's handlers, which repaint the widget: the frame looks the
    // same with and without the focus, and the active tab shows it only
    // once the keyboard is in use, so a window's activation, which hands
    // the focus here, repaints nothing.
    void focusInEvent(QFocusEvent*) override
    {
        FocusChanged();
        if (Control)
            AccessibleItemFocused(this, Control->ActivePageIndex());
    }
    void focusOutEvent(QFocusEvent*) override { FocusChanged(); }
    void FocusChanged()
    {
        if (Header && window()->testAttribute(Qt::WA_KeyboardFocusChange))
            Header->update();
    }
    void keyPressEvent(QKeyEvent* Event) override
    {
        const bool Plain = (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (Plain && StepPage && (Event->key() == Qt::Key_Left || Event->key() == Qt::Key_Right)) {
            KeyboardUsed(this);
            StepPage(Event->key() == Qt::Key_Left ? -1 : 1);
            return;
        }
        QWidget::keyPressEvent(Event);
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!Header)
            return;
        QPainter Painter(this);
        QStyleOptionTabWidgetFrame Option;
        Option.initFrom(this);
        Option.shape = QTabBar::RoundedNorth;
        Option.rect = QRect(0, Header->height(), width(), height() - Header->height());
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &Option, &Painter, this);
    }
};

}  // namespace

// The page control as a screen reader reads it: a list of page tabs named
// by their captions, the active one selected; the pages follow.
class TAccessiblePageControl : public TAccessibleItems {
public:
    explicit TAccessiblePageControl(TPageFrame* Frame)
        : TAccessibleItems(Frame, QAccessible::PageTabList, QAccessible::PageTab)
    {
    }

    int ItemCount() const override { return Control() ? Control()->PageCount() : 0; }
    QString ItemName(int Index) const override
    {
        return Index < ItemCount() ? StripAccelChars(Control()->Pages(Index)->Caption()) : QString();
    }
    // The tab, in the frame's coordinates: the header sits at its top left.
    QRect ItemRect(int Index) const override
    {
        return Index < ItemCount() ? ToQtRect(Control()->TabRect(Index)) : QRect();
    }
    bool ItemSelected(int Index) const override { return Control() && Control()->ActivePageIndex() == Index; }
    void SelectItem(int Index) override
    {
        if (Frame()->ClickTab)
            Frame()->ClickTab(Index);
    }

    // Named as the program names it, else by its window: the tabs are what
    // the window is about.
    QString text(QAccessible::Text Which) const override
    {
        if (Which == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->window()->windowTitle();
        return TAccessibleItems::text(Which);
    }

private:
    TPageFrame* Frame() const { return static_cast<TPageFrame*>(widget()); }
    const TPageControl* Control() const { return Frame()->Control; }
};

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner)
{
    SetAccessibleRole(Handle(), QAccessible::Pane);
    SetColor(clBtnFace);
    SetParentColor(true);
    FontChanged();
}

TTabSheet::~TTabSheet()
{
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
    if (Handle())
        Handle()->setAccessibleName(StripAccelChars(Caption()));
    // The tab's width changes, and with it maybe the rows and the page area.
    if (FPageControl)
        FPageControl->ArrangePages();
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
    FHeader = new TTabHeader(this, Handle());
    FPageArea = new QWidget(Handle());
    InstallAccessibleInterface<TPageFrame, TAccessiblePageControl>();
    auto* Frame = static_cast<TPageFrame*>(Handle());
    Frame->Control = this;
    Frame->Header = FHeader;
    // What the frame's list of tabs says; the header only draws them.
    SetAccessibleRole(FHeader, QAccessible::Pane);
    SetAccessibleRole(FPageArea, QAccessible::Pane);
    // A screen reader's user walking the tree meets these two: each says
    // what it holds rather than nothing.
    FHeader->setAccessibleName(QStringLiteral("Tabs"));
    FPageArea->setAccessibleName(QStringLiteral("Pages"));
    Frame->setFocusPolicy(Qt::StrongFocus);
    Frame->ClickTab = [this](int Index) {
        if (Index >= 0 && Index < PageCount())
            SelectPage(Index, Qt::MouseFocusReason);
    };
    // The arrows stop at the first and the last tab.
    Frame->StepPage = [this](int Step) {
        const int Index = ActivePageIndex() + Step;
        if (Index >= 0 && Index < PageCount())
            SelectPage(Index, Qt::TabFocusReason);
    };
    for (const bool Forward : {true, false}) {
        auto* Shortcut = new QShortcut(Frame);
        // Shift with Tab comes as Backtab from most keyboards.
        Shortcut->setKeys(Forward ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Tab)}
                                  : QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
        Shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(Shortcut, &QShortcut::activated, Frame, [this, Forward] { SelectNextPage(Forward); });
    }
    SetBounds(0, 0, 289, 193);
    SetColor(clBtnFace);
    SetParentColor(true);
    FontChanged();
}

TPageControl::~TPageControl()
{
    if (Handle())
        static_cast<TPageFrame*>(Handle())->Control = nullptr;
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
    SetActivePage(Value >= 0 && Value < PageCount() ? Pages(Value) : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* Value)
{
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
    int ActiveRow = RowCount - 1;
    for (int R = 0; R < RowCount; ++R)
        if (Active >= Rows[static_cast<size_t>(R)].first && Active < Rows[static_cast<size_t>(R)].second)
            ActiveRow = R;

    Layout.Tabs.resize(static_cast<size_t>(Count));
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
            const int W = Widths[static_cast<size_t>(I)] + Extra / InRow + (K < Extra % InRow ? 1 : 0);
            Layout.Tabs[static_cast<size_t>(I)] = Rect(X, Top, X + W, Top + TabHeight);
            X += W;
        }
    }
    // One row that overflows is shifted until the active tab shows whole.
    if (RowCount == 1 && Active >= 0) {
        const int Overflow = Layout.Tabs[static_cast<size_t>(Active)].Right - (Width() - HeaderIndent);
        if (Overflow > 0)
            for (TRect& Tab : Layout.Tabs)
                OffsetRect(Tab, -Overflow, 0);
    }
    Layout.Rows = RowCount;
    Layout.Height = HeaderMargin + std::max(1, RowCount) * TabHeight;
    return Layout;
}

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
    M = {Captions, Font().Handle(), Style, Canvas.TextHeight(QStringLiteral("0")) + TabVSpace, {}};
    for (const QString& Caption : Captions) {
        const auto Known = std::find(Before.Captions.cbegin(), Before.Captions.cend(), Caption);
        if (Known != Before.Captions.cend() && Before.Height == M.Height) {
            M.Widths.push_back(Before.Widths[static_cast<size_t>(Known - Before.Captions.cbegin())]);
            continue;
        }
        Option.text = Caption;
        const QSize Content(Canvas.TextWidth(StripAccelChars(Caption)) + HSpace, M.Height);
        M.Widths.push_back(Style->sizeFromContents(QStyle::CT_TabBarTab, &Option, Content, Header).width());
    }
    TabHeight = M.Height;
    return M.Widths;
}

TRect TPageControl::TabRect(int Index) const { return LayoutTabs().Tabs.at(static_cast<size_t>(Index)); }

int TPageControl::RowCount() const { return LayoutTabs().Rows; }

std::vector<TComponent*> TPageControl::StoredChildren(const TStoredTree& Tree) const
{
    // The sheets' places filled again with them in page order (one of no page control, -1, last).
    std::vector<TComponent*> Children = Tree.ChildrenOf(*this);
    std::vector<TComponent*> Sheets;
    std::copy_if(Children.begin(), Children.end(), std::back_inserter(Sheets),
                 [](TComponent* C) { return dynamic_cast<TTabSheet*>(C) != nullptr; });
    std::stable_sort(Sheets.begin(), Sheets.end(), [](TComponent* A, TComponent* B) {
        return unsigned(static_cast<TTabSheet*>(A)->PageIndex()) < unsigned(static_cast<TTabSheet*>(B)->PageIndex());
    });
    std::transform(Children.begin(), Children.end(), Children.begin(),
                   [Next = Sheets.begin()](TComponent* C) mutable { return dynamic_cast<TTabSheet*>(C) ? *Next++ : C; });
    return Children;
}

TRect TPageControl::DisplayRect() const
{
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
    if (!FActivePage)
        FActivePage = Page;
    ShowActivePage();
}

void TPageControl::RemovePage(TTabSheet* Page)
{
    const auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end())
        return;
    const size_t Index = static_cast<size_t>(It - FPages.begin());
    FPages.erase(It);
    if (FActivePage == Page)
        FActivePage = FPages.empty() ? nullptr : FPages[std::min(Index, FPages.size() - 1)];
    ShowActivePage();
}

void TPageControl::ShowActivePage()
{
    if (auto* Frame = static_cast<TPageFrame*>(Handle())) {
        if (Frame->Announced != ActivePageIndex() && Frame->Announced < PageCount())
            AccessibleItemDeselected(Frame, Frame->Announced);
        Frame->Announced = ActivePageIndex();
        AccessibleItemSelected(Frame, ActivePageIndex());
    }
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
    // Each sheet read, and each caption, would lay the tabs out again.
    if (IsLoading()) {
        FArrangePending = true;
        return;
    }
    FArrangePending = false;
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
    if (Index == ActivePageIndex())
        return;
    SetActivePage(Pages(Index));
    lp::SafeCall([this] {
        if (FOnChange)
            FOnChange(this);
    });
}

void TPageControl::SelectPage(int Index, Qt::FocusReason Reason)
{
    // First, so that the focus does not have to flee a page going out of
    // sight to whatever control comes next.
    Handle()->setFocus(Reason);
    TabClicked(Index);
}

void TPageControl::SelectNextPage(bool Forward)
{
    const int Count = PageCount();
    if (Count == 0)
        return;
    KeyboardUsed(Handle());
    const int Index = (std::max(0, ActivePageIndex()) + (Forward ? 1 : Count - 1)) % Count;
    SelectPage(Index, Qt::TabFocusReason);
}

void TPageControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangePages();
}

void TPageControl::Loaded()
{
    TWinControl::Loaded();
    if (FArrangePending)
        ArrangePages();
}

void TPageControl::FontChanged()
{
    TWinControl::FontChanged();
    ArrangePages();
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

}  // namespace lp
