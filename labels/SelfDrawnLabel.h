// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The base of the labels of the pack that paint their caption their own way:
// the label behaviour on a bare graphic control, re-sizing whenever the
// caption or the font changes.
#pragma once

#include "labelpack_export.h"

#include "LabelControl.h"

namespace lp {

// Not registered: only the base of the link and gradient labels.
class LABELPACK_EXPORT TSelfDrawnLabel : public TLabelControl {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TSelfDrawnLabel)
public:
    // Nothing of its own: each label publishes from SelfDrawnProps.
    static const TClassInfo& ClassInfo();
    // Opaque and 65 x 17. Auto-size is on, yet nothing is measured here: the
    // first fit comes with a caption, a font or the end of loading.
    explicit TSelfDrawnLabel(TComponent* AOwner);

protected:
    // The text alone, as the text call measures it: "&" always marks an
    // accelerator, tabs are not expanded and an empty caption is measured
    // empty.
    void MeasureCaption(TRect& R) override;
    // Alignment as set, without right-to-left exchange.
    TAlignment SizingAlignment() const override { return Alignment(); }
};

// The self-drawn labels publish the same property entries as the platform
// label, each in its own declaration order.
namespace SelfDrawnProps = LabelProps;

}  // namespace lp
