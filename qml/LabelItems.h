// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The nine labels of the pack as Qt Quick items of the QML module LabelPack,
// with the properties, enumerations and signals of their widgets.
#pragma once

#include "LabelItem.h"

#include "BeveLabel.h"
#include "DateTimeLabel.h"
#include "FileNameLabel.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "LinkLabel.h"
#include "SysInfoLabel.h"
#include "VersionLabel.h"

namespace lp {

class TLabel3DItem : public TLabelItemOf<TLabel3D> {
    LP_LABEL_ITEM(Label3D)
    LP_LABEL3D_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
};

class TBevelLabelItem : public TLabelItemOf<TBevelLabel> {
    LP_LABEL_ITEM(BevelLabel)
    LP_BEVEL_LABEL_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
};

// The link's opening is announced (linkActivated), and handed to the
// system's opener only while the item opens links itself, as on the widget.
class TLinkItemLabel : public TItemLabel<TLinkLabel> {
public:
    using TItemLabel::TItemLabel;
    bool OpensLinks() const { return FOpensLinks; }
    void SetOpensLinks(bool Value) { FOpensLinks = Value; }

protected:
    void ExecuteCommand() override;

private:
    bool FOpensLinks = true;
};

class TLinkLabelItem : public TLabelItemOf<TLinkLabel, TLinkItemLabel> {
    LP_LABEL_ITEM(LinkLabel)
    LP_LINK_LABEL_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
    LP_LABEL_PROPERTY(bool, openExternalLinks, setOpenExternalLinks, Held(), TLinkItemLabel::OpensLinks,
                      TLinkItemLabel::SetOpensLinks)

public:
    //! The label's click action fired for command.
    Q_SIGNAL void linkActivated(const QString& command);
};

inline void TLinkItemLabel::ExecuteCommand()
{
    Q_EMIT static_cast<TLinkLabelItem&>(Item()).linkActivated(Command());
    if (FOpensLinks)
        TItemLabel::ExecuteCommand();
}

class TGradientLabelItem : public TLabelItemOf<TGradientLabel> {
    LP_LABEL_ITEM(GradientLabel)
    LP_GRADIENT_LABEL_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
};

class TLedLabelItem : public TLabelItemOf<TLedLabel> {
    LP_LABEL_ITEM(LedLabel)
    LP_LED_LABEL_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
};

class TDateTimeLabelItem : public TLabelItemOf<TDateTimeLabel> {
    LP_LABEL_ITEM(DateTimeLabel)
    LP_DATE_TIME_LABEL_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
};

class TFileNameLabelItem : public TLabelItemOf<TFileNameLabel> {
    LP_LABEL_ITEM(FileNameLabel)
    LP_FILE_NAME_LABEL_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
};

class TVersionLabelItem : public TLabelItemOf<TVersionLabel> {
    LP_LABEL_ITEM(VersionLabel)
    LP_VERSION_LABEL_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
};

class TSysInfoLabelItem : public TLabelItemOf<TSysInfoLabel> {
    LP_LABEL_ITEM(SysInfoLabel)
    LP_SYS_INFO_LABEL_PROPERTIES(lp::TLabelItem, LP_ITEM_ENUM)
};

}  // namespace lp
