// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// An operating-system service behind a small interface: the Linux
// implementation unless a test, or a program, installed another.
#pragma once

#include "labelpack_export.h"

#include <utility>

namespace lp {

template <class I>
// Holds the implementation of service interface I in use: Default, or one
// installed over it.
class LABELPACK_EXPORT TService {
public:
    // Default serves until something is installed; it must outlive the service.
    explicit TService(I& Default) : FDefault(Default) {}
    TService(const TService&) = delete;
    TService& operator=(const TService&) = delete;

    // The installed implementation, or the default when none.
    I& Get() const { return FInstalled ? *FInstalled : FDefault; }
    // Installs Value (not owned, kept alive by the caller; nullptr puts the
    // default back) and gives back the one installed before, nullptr for the
    // default, so a caller can restore it.
    I* Install(I* Value) { return std::exchange(FInstalled, Value); }

private:
    I& FDefault;
    I* FInstalled = nullptr;
};

}  // namespace lp
