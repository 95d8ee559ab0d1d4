// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "PropertyAnnouncer.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace lp {

TPropertyAnnouncer::TPropertyAnnouncer(QObject& Object, const QMetaObject& First, const char* Skip)
    : FObject(Object), FFirst(First), FSkip(Skip)
{
}

// The list is indexed from First's own properties: with an offset of 5 and a count of 8, slots 0
// to 2 hold properties 5 to 7.
std::vector<QVariant> TPropertyAnnouncer::Values() const
{
    const QMetaObject* Meta = FObject.metaObject();
    std::vector<QVariant> Values;
    Values.reserve(static_cast<size_t>(Meta->propertyCount() - FFirst.propertyOffset()));
    for (int I = FFirst.propertyOffset(); I < Meta->propertyCount(); ++I) {
        const QMetaProperty Property = Meta->property(I);
        const bool Announced = Property.hasNotifySignal() && !(FSkip && qstrcmp(Property.name(), FSkip) == 0);
        // A property that is not announced still takes a slot, so indexes keep matching; its
        // invalid value equals itself each round and never counts as a change.
        Values.push_back(Announced ? Property.read(&FObject) : QVariant());
    }
    return Values;
}

void TPropertyAnnouncer::Start()
{
    // Later receivers must not replace the values, or a change not yet announced would be lost.
    if (FAnnounced.empty())
        FAnnounced = Values();
}

void TPropertyAnnouncer::Changed()
{
    if (FAnnounced.empty())
        return;
    // A receiver called from the loop below got here: the flag makes that loop read everything
    // once more.
    if (FAnnouncing) {
        FAgain = true;
        return;
    }
    FAnnouncing = true;
    do {
        FAgain = false;
        const std::vector<QVariant> Now = Values();
        // A signal connected while the object was being made saw only its
        // base class's properties: the values of now are the first announced.
        if (Now.size() != FAnnounced.size()) {
            FAnnounced = Now;
            break;
        }
        const QMetaObject* Meta = FObject.metaObject();
        for (size_t I = 0; I < Now.size(); ++I) {
            if (Now[I] == FAnnounced[I])
                continue;
            // Stored before the signal goes out, so a repeated round does not announce the same
            // value twice.
            FAnnounced[I] = Now[I];
            const QMetaProperty Property = Meta->property(FFirst.propertyOffset() + static_cast<int>(I));
            Property.notifySignal().invoke(&FObject, Qt::DirectConnection,
                                           QGenericArgument(Property.typeName(), Now[I].constData()));
        }
    } while (FAgain);
    FAnnouncing = false;
}

}  // namespace lp
