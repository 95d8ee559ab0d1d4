// Registers every label of the pack with the form reader.
#pragma once

namespace lp {
void RegisterLabelPack();
}
