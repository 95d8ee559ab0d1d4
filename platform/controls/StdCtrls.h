// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The platform label: the caption painting, measuring and auto-size of
// TLabelControl as the stock label of the layer, which the label-derived
// components of the pack build on.
#pragma once

#include "labelpack_export.h"

#include "LabelControl.h"

#include <vector>

namespace lp {

struct TClassInfo;
struct TPropInfo;

// The platform label: TLabelControl with the caption painted and measured as
// the stock label does.
class LABELPACK_EXPORT TCustomLabel : public TLabelControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TCustomLabel)
public:
    // Nothing of its own: each label publishes from LabelProps.
    static const TClassInfo& ClassInfo();
    // Opaque and 65 x 17.
    explicit TCustomLabel(TComponent* AOwner);
};

// The stock label of the demo pages.
class LABELPACK_EXPORT TLabel : public TCustomLabel {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TLabel)
public:
    // Align, Alignment, AutoSize, Caption, Color, Enabled, FocusControl, Font,
    // ParentColor, ParentFont, ShowAccelChar, Transparent, Layout, Visible,
    // WordWrap, OnClick, OnDblClick.
    static const TClassInfo& ClassInfo();
    using TCustomLabel::TCustomLabel;
};

namespace LabelProps {
// Own, followed by the platform label's published properties, unchanged, as
// the labels that derive their caption publish them, and the component's Tag.
std::vector<TPropInfo> WithPlatformLabelProps(std::vector<TPropInfo> Own);
}  // namespace LabelProps

// Registers the tables of TCustomLabel and TLabel with the class registry.
LABELPACK_EXPORT void RegisterLabelClasses();

}  // namespace lp
