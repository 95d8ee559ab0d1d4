// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "StdCtrls.h"

#include "ControlTables.h"
#include "TypInfo.h"

namespace lp {

// Builds the property tables of the platform labels and hands them to the class registry. Each
// ClassInfo keeps one table in a function-local static that points to the table of its base, so
// asking for TLabel's table first builds the ones it rests on. TCustomLabel adds no properties to
// that chain, while TLabel lists its own and can be created from its table. Labels that derive
// their caption get their list from WithPlatformLabelProps instead.
TCustomLabel::TCustomLabel(TComponent* AOwner) : TLabelControl(AOwner) { SetBounds(0, 0, 65, 17); }

namespace LabelProps {

// Own is taken by value and extended, so the caller's entries keep their places at the front: two
// of them stay at 0 and 1, and the 35 shared ones follow. Nothing checks for duplicates, so a
// property given in Own and also named here is listed twice. AutoSize, Caption and Enabled are not
// among the shared ones; a label that publishes them passes them in Own.
std::vector<TPropInfo> WithPlatformLabelProps(std::vector<TPropInfo> Own)
{
    Own.insert(Own.end(), {
                              ControlProps::Align(),
                              Alignment(),
                              ControlProps::Anchors(),
                              ControlProps::BiDiMode(),
                              ControlProps::Color(),
                              ControlProps::Constraints(),
                              ControlProps::DragCursor(),
                              ControlProps::DragKind(),
                              ControlProps::DragMode(),
                              FocusControl(),
                              ControlProps::Font(),
                              ControlProps::ParentBiDiMode(),
                              ControlProps::ParentColor(),
                              ControlProps::ParentFont(),
                              ControlProps::ParentShowHint(),
                              ControlProps::PopupMenu(),
                              ShowAccelChar(),
                              ControlProps::ShowHint(),
                              Transparent(),
                              Layout(),
                              ControlProps::Visible(),
                              WordWrap(),
                              ControlProps::OnClick(),
                              ControlProps::OnContextPopup(),
                              ControlProps::OnDblClick(),
                              ControlProps::OnDragDrop(),
                              ControlProps::OnDragOver(),
                              ControlProps::OnEndDock(),
                              ControlProps::OnEndDrag(),
                              ControlProps::OnMouseDown(),
                              ControlProps::OnMouseMove(),
                              ControlProps::OnMouseUp(),
                              ControlProps::OnStartDock(),
                              ControlProps::OnStartDrag(),
                              ControlProps::Tag(),
                          });
    return Own;
}

}  // namespace LabelProps

const TClassInfo& TCustomLabel::ClassInfo()
{
    // The empty list and the null last field leave this table without properties or a creation
    // function, unlike TLabel's.
    static const TClassInfo Info{QStringLiteral("TCustomLabel"), &TControl::ClassInfo(), {}, nullptr};
    return Info;
}

const TClassInfo& TLabel::ClassInfo()
{
    // Built once, at the first call, and the same object is returned after that, so pointers to it
    // stay valid. The lambda makes a label that Owner deletes; with a null Owner the caller must
    // delete it.
    static const TClassInfo Info{
        QStringLiteral("TLabel"),
        &TCustomLabel::ClassInfo(),
        {
            ControlProps::Align(),
            LabelProps::Alignment(),
            LabelProps::AutoSize(),
            ControlProps::Caption(),
            ControlProps::Color(),
            ControlProps::Enabled(),
            LabelProps::FocusControl(),
            ControlProps::Font(),
            ControlProps::ParentColor(),
            ControlProps::ParentFont(),
            LabelProps::ShowAccelChar(),
            LabelProps::Transparent(),
            LabelProps::Layout(),
            ControlProps::Visible(),
            LabelProps::WordWrap(),
            ControlProps::OnClick(),
            ControlProps::OnDblClick(),
        },
        [](TComponent* Owner) -> TComponent* { return new TLabel(Owner); },
    };
    return Info;
}

void RegisterLabelClasses()
{
    RegisterClass(TCustomLabel::ClassInfo());
    RegisterClass(TLabel::ClassInfo());
}

}  // namespace lp
