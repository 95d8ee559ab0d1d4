// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LabelPack.h"

#include "BeveLabel.h"
#include "DateTimeLabel.h"
#include "FileNameLabel.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "LinkLabel.h"
#include "SysInfoLabel.h"
#include "TypInfo.h"
#include "VersionLabel.h"

#include "Forms.h"
#include "StdCtrls.h"
#include "StockControls.h"

namespace lp {

// Hands the class tables to the form reader in two layers: RegisterAllClasses registers the
// platform's groups first and then calls RegisterLabelPack for the labels. A class added to this
// list therefore reaches callers of either function.
void RegisterLabelPack()
{
    RegisterClass(TLabel3D::ClassInfo());
    RegisterClass(TLedLabel::ClassInfo());
    RegisterClass(TClock::ClassInfo());
    RegisterClass(TDateTimeLabel::ClassInfo());
    RegisterClass(TFileNameLabel::ClassInfo());
    RegisterClass(TBevelLabel::ClassInfo());
    RegisterClass(TLinkLabel::ClassInfo());
    // The gradient and shadow settings are registered as classes of their own, besides the label
    // that owns them.
    RegisterClass(TGradient::ClassInfo());
    RegisterClass(TShadowProps::ClassInfo());
    RegisterClass(TGradientLabel::ClassInfo());
    RegisterClass(TSysInfoLabel::ClassInfo());
    RegisterClass(TVersionLabel::ClassInfo());
}

void RegisterAllClasses()
{
    RegisterControlClasses();
    RegisterLabelClasses();
    RegisterFormClasses();
    RegisterStockControls();
    RegisterLabelPack();
}

}  // namespace lp
