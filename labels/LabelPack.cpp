#include "LabelPack.h"

#include "BeveLabel.h"
#include "Label3D.h"
#include "LinkLabel.h"

namespace lp {

void RegisterLabelPack()
{
    RegisterClass(TLabel3D::ClassInfo());
    RegisterClass(TBevelLabel::ClassInfo());
    RegisterClass(TLinkLabel::ClassInfo());
}

}  // namespace lp
