// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Change signals for the Qt properties of a label's Qt face (a widget, a Qt
// Quick item), written once for both: the label changes itself (a clock's
// tick, a size it gives itself) without going through the Qt setters, so the
// face compares its properties' values with the ones it last announced.
#pragma once

#include "labelpack_export.h"

#include <QVariant>

#include <vector>

class QMetaObject;
class QObject;

namespace lp {

// Announces each changed Qt property of Object, from the first property of
// First on, through its change signal, once per change.
class LABELPACK_EXPORT TPropertyAnnouncer {
public:
    // Skip names a property left to Qt's own announcing (nullptr: none).
    TPropertyAnnouncer(QObject& Object, const QMetaObject& First, const char* Skip = nullptr);

    // A signal got its first receiver: the values of now are the ones
    // announced, and changes from then on are compared against them. Nothing
    // is read before, as nobody could hear it.
    void Start();
    // Something may have changed: every property whose value differs from
    // the one last announced announces its new value. A receiver that
    // changes a property meanwhile makes the round start again instead of
    // nesting.
    void Changed();

private:
    // The values of the properties with a change signal, from First's on.
    std::vector<QVariant> Values() const;

    QObject& FObject;
    const QMetaObject& FFirst;
    const char* FSkip;
    // Empty until a signal has a receiver.
    std::vector<QVariant> FAnnounced;
    bool FAnnouncing = false;
    bool FAgain = false;
};

}  // namespace lp
