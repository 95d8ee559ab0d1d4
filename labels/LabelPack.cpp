#include "LabelPack.h"

#include "Label3D.h"

namespace lp {

void RegisterLabelPack()
{
    RegisterClass(TLabel3D::ClassInfo());
}

}  // namespace lp
