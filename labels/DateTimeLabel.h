// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A label that shows the current date, time or both, kept current once a
// second while it is active.
#pragma once

#include "labelpack_export.h"

#include "StdCtrls.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaObject>

#include <memory>
#include <optional>

class QTimer;

namespace lp {

// The regional short date (fdShort) or long date (fdFull).
enum TFormatDate : uint8_t { fdShort, fdFull };
// Hours and minutes (ftShort), or with the seconds too (ftFull).
enum TFormatTime : uint8_t { ftShort, ftFull };

// Where the labels read the current local time; tests install a fixed one.
class LABELPACK_EXPORT TTimeSource {
public:
    // Virtual: a source may be deleted through this interface.
    virtual ~TTimeSource() = default;
    // Local time; asked once each time a label composes its text.
    virtual QDateTime Now() const = 0;
};

// Source is not owned and must outlive its use; nullptr restores the system
// clock.
LABELPACK_EXPORT void SetTimeSource(const TTimeSource* Source);
// The installed source, or the system clock when none is.
LABELPACK_EXPORT const TTimeSource& TimeSource();

// The regional settings the date and time patterns come from: the system's
// unless another locale is installed (nullopt restores the system's).
LABELPACK_EXPORT void SetRegionalLocale(const std::optional<QLocale>& Locale);
// The installed locale, else the system's as it is at the call.
LABELPACK_EXPORT QLocale RegionalLocale();

// The patterns of the four forms. Time zones are left out, the short time has
// hours and minutes only and the long time keeps its seconds, whatever the
// locale's own time formats add or omit.
LABELPACK_EXPORT QString DatePattern(TFormatDate Format);
// ftShort has no seconds, ftFull always has them.
LABELPACK_EXPORT QString TimePattern(TFormatTime Format);

class TDateTimeLabel;

// What a date-time label shows: the date, the time or both, and in which
// form. Each real change recomposes and repaints the label at once.
class LABELPACK_EXPORT TClock : public TPersistent {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TClock)
public:
    // ShowDate, ShowTime, FormatDate, FormatTime; made only by its label.
    static const TClassInfo& ClassInfo();
    // ALabel recomposes its text whenever a setting changes; a clock without
    // a label only keeps its settings.
    explicit TClock(TDateTimeLabel* ALabel);

    // With ShowTime too, the date comes first, one space before the time;
    // with neither, the caption is empty. Both on by default.
    bool ShowDate() const { return FShowDate; }
    // Recomposes the label's text at once; the same value does nothing.
    void SetShowDate(bool Value);
    // On by default.
    bool ShowTime() const { return FShowTime; }
    // Recomposes the label's text at once; the same value does nothing.
    void SetShowTime(bool Value);
    // fdShort by default.
    TFormatDate FormatDate() const { return FFormatDate; }
    // Recomposes the label's text at once; the same value does nothing.
    void SetFormatDate(TFormatDate Value);
    // ftFull by default, with the seconds.
    TFormatTime FormatTime() const { return FFormatTime; }
    // Recomposes the label's text at once; the same value does nothing.
    void SetFormatTime(TFormatTime Value);

    // Copies another clock's settings through the setters, so this clock's
    // label (never the source's) refreshes once per changed setting. Any
    // other source raises the assignment error.
    void Assign(const TPersistent* Source) override;

private:
    void Changed();

    TDateTimeLabel* const FLabel;
    bool FShowDate = true;
    bool FShowTime = true;
    TFormatDate FFormatDate = fdShort;
    TFormatTime FFormatTime = ftFull;
};

// A label captioned with the current date and time, auto-sized to them;
// "&" is shown as itself.
class LABELPACK_EXPORT TDateTimeLabel : public TCustomLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TDateTimeLabel)
public:
    // About, Active and Clock among the platform label's; Active has no
    // declared default, so a form always stores it.
    static const TClassInfo& ClassInfo();
    // Inactive, already showing the time of its creation.
    explicit TDateTimeLabel(TComponent* AOwner);
    // Stops and detaches the timer before freeing it, so no tick reaches a
    // label being destroyed.
    ~TDateTimeLabel() override;

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // Switches the one-second timer only: the text changes at the first tick
    // after switching on and stays as it is after switching off.
    bool Active() const { return FActive; }
    // Off by default; the same value does nothing.
    void SetActive(bool Value);
    // The label's own settings, owned by it: a change through them shows
    // at once.
    TClock& Clock() { return *FClock; }
    // The label's own settings, owned by it.
    const TClock& Clock() const { return *FClock; }
    // Copies the settings; the label keeps its own clock.
    void SetClock(const TClock& Value) { FClock->Assign(&Value); }

    // Composes the text from the clock settings and the current time, sets it
    // as the caption, then repaints at once: the timer's tick and the clock's
    // refresh.
    void UpdateText();

protected:
    QString GetLabelText() const override;
    // For tests to drive ticks.
    QTimer& Timer() { return *FTimer; }

private:
    QString FAbout;
    bool FActive = false;
    std::unique_ptr<TClock> FClock;
    std::unique_ptr<QTimer> FTimer;
    QMetaObject::Connection FTick;
    QString FLabelText;
};

// The names of TFormatDate's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo FormatDateInfo;
// The names of TFormatTime's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo FormatTimeInfo;

}  // namespace lp
