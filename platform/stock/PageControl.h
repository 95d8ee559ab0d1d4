// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The page control and its tab sheets.
#pragma once

#include "labelpack_export.h"

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QStyle;

namespace lp {

class TPageControl;
class TTabHeader;

// One page of a page control; its caption is the tab's text. Its bounds are
// always the page area of its page control, whatever is stored.
class LABELPACK_EXPORT TTabSheet : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TTabSheet)
public:
    // Its published properties: Caption, Font, PageControl, ParentFont.
    static const TClassInfo& ClassInfo();
    // On no page control.
    explicit TTabSheet(TComponent* AOwner);
    // Leaves its page control.
    ~TTabSheet() override;

    //@{
    TPageControl* PageControl() const { return FPageControl; }
    // Appends the sheet as the last page (and parents it to Value).
    void SetPageControl(TPageControl* Value);
    //@}
    // -1 when the sheet is on no page control.
    int PageIndex() const;

    // A page control as parent makes the sheet one of its pages.
    void SetParent(TWinControl* AParent) override;
    // The page control keeps the sheet's bounds at its page area.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Names the page for assistive technology and lays the tabs out again,
    // the tab's width having changed.
    void TextChanged() override;
    // The page is painted in Color.
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Window; }

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
};

// Shows one page at a time under a header of tabs. With MultiLine the tabs
// wrap into rows that fill the width, the row of the active tab nearest the
// page; otherwise they stay in one row, shifted so the active tab shows.
class LABELPACK_EXPORT TPageControl : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TPageControl)
public:
    // Its published properties: ActivePage, Align, Font, MultiLine, ParentFont,
    // TabOrder, OnChange.
    static const TClassInfo& ClassInfo();
    // No pages.
    explicit TPageControl(TComponent* AOwner);
    // Unhooks the widget and the sheets, which the base class then frees.
    ~TPageControl() override;

    // The number of pages.
    int PageCount() const { return static_cast<int>(FPages.size()); }
    // The page at Index, in tab order; out of range throws std::out_of_range.
    TTabSheet* Pages(int Index) const { return FPages.at(static_cast<size_t>(Index)); }
    //@{
    TTabSheet* ActivePage() const { return FActivePage; }
    // Switches pages without firing OnChange; a sheet of another page control
    // is ignored.
    void SetActivePage(TTabSheet* Value);
    //@}
    //@{
    // The index of ActivePage, -1 when none; an index outside the pages shows
    // none.
    int ActivePageIndex() const;
    void SetActivePageIndex(int Value);
    //@}
    //@{
    // Whether the tabs wrap into rows; lays them out again.
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value);
    //@}

    //@{
    // Fired when the user picks another tab.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    //@}

    // The tab of page Index in the control's coordinates, as drawn.
    TRect TabRect(int Index) const;
    // The number of tab rows as the tabs are laid out now.
    int RowCount() const;

    // The page area, in the control's coordinates; sheets fill it.
    TRect DisplayRect() const;
    // The page area: aligned children fill it.
    TRect AlignClientRect() const override;
    // The page area widget: where the child widgets go.
    QWidget* ClientWidget() const override;
    // Also lays out the tabs and pages in the new size.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Lays the tabs and pages out again in the new font.
    void FontChanged() override;
    // The pages are painted in Color.
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Window; }
    // Lays out the tabs and pages as they were read.
    void Loaded() override;
    // The pages in tab order, where the pages stand among the children: a
    // page added with PageControl after others comes back as it was.
    std::vector<TComponent*> StoredChildren(const TStoredTree& Tree) const override;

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
    // Puts header, page area and sheets where the current size and tabs say;
    // while the control is read, once when loading ends.
    void ArrangePages();
    void ShowActivePage();
    // The header's response to a click on tab Index.
    void TabClicked(int Index);
    // What a click on tab Index does, from the mouse or a key: the page
    // control takes the focus, then shows the page and fires OnChange.
    void SelectPage(int Index, Qt::FocusReason Reason);
    // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous page, round.
    void SelectNextPage(bool Forward);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    bool FMultiLine = false;
    bool FArrangePending = false;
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

}  // namespace lp
