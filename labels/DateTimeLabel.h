// A label that shows the current date, time or both, kept current once a
// second while it is active.
#pragma once

#include "StdCtrls.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaObject>

#include <memory>
#include <optional>

class QTimer;

namespace lp {

enum TFormatDate : uint8_t { fdShort, fdFull };
enum TFormatTime : uint8_t { ftShort, ftFull };

// Where the labels read the current local time; tests install a fixed one.
class TTimeSource {
public:
    virtual ~TTimeSource() = default;
    virtual QDateTime Now() const = 0;
};

// Source is not owned and must outlive its use; nullptr restores the system
// clock.
void SetTimeSource(const TTimeSource* Source);
const TTimeSource& TimeSource();

// The regional settings the date and time patterns come from: the system's
// unless another locale is installed (nullopt restores the system's).
void SetRegionalLocale(const std::optional<QLocale>& Locale);
QLocale RegionalLocale();

// The patterns of the four forms. Time zones are left out, the short time has
// hours and minutes only and the long time keeps its seconds, whatever the
// locale's own time formats add or omit.
QString DatePattern(TFormatDate Format);
QString TimePattern(TFormatTime Format);

class TDateTimeLabel;

class TClock : public TPersistent {
    LP_CLASS_NAME(TClock)
public:
    // ShowDate, ShowTime, FormatDate, FormatTime; made only by its label.
    static const TClassInfo& ClassInfo();
    // ALabel recomposes its text whenever a setting changes; a clock without
    // a label only keeps its settings.
    explicit TClock(TDateTimeLabel* ALabel);

    bool ShowDate() const { return FShowDate; }
    void SetShowDate(bool Value);
    bool ShowTime() const { return FShowTime; }
    void SetShowTime(bool Value);
    TFormatDate FormatDate() const { return FFormatDate; }
    void SetFormatDate(TFormatDate Value);
    TFormatTime FormatTime() const { return FFormatTime; }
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

class TDateTimeLabel : public TCustomLabel {
    LP_CLASS_NAME(TDateTimeLabel)
public:
    static const TClassInfo& ClassInfo();
    // Inactive, already showing the time of its creation.
    explicit TDateTimeLabel(TComponent* AOwner);
    // Stops and detaches the timer before freeing it, so no tick reaches a
    // label being destroyed.
    ~TDateTimeLabel() override;

    const QString& About() const { return FAbout; }
    void SetAbout(const QString& Value) { FAbout = Value; }
    // Switches the one-second timer only: the text changes at the first tick
    // after switching on and stays as it is after switching off.
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    TClock& Clock() { return *FClock; }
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

extern const TEnumInfo FormatDateInfo;
extern const TEnumInfo FormatTimeInfo;

}  // namespace lp
