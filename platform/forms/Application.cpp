// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Forms.h"
#include "StockControls.h"

#include <QFileInfo>

#include <unordered_map>

namespace lp {

TApplication* Application = nullptr;

namespace {

// Errors that escape an event handler end here instead of unwinding through
// Qt's event dispatch.
class TGuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* Receiver, QEvent* Event) override
    {
        try {
            return QApplication::notify(Receiver, Event);
        } catch (const std::exception& Error) {
            HandleException(Error);
        }
        return false;
    }
};

// The hint and its handler are kept beside the application object, not in
// it: TApplication's layout is part of the library's 1.x ABI.
struct THintState {
    QString Hint;
    TNotifyEvent OnHint;
};

std::unordered_map<const TApplication*, THintState>& HintStates()
{
    static std::unordered_map<const TApplication*, THintState> States;
    return States;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr)
{
    if (!QApplication::instance())
        FApp = std::make_unique<TGuardedApplication>(argc, argv);
    Application = this;
    SetExceptionHandler([this](const std::exception& Error) { ShowException(Error); });
    SetHintHandler([this](const QString& LongHint) { SetHint(LongHint); });
}

TApplication::~TApplication()
{
    SetExceptionHandler(nullptr);
    if (Application == this)
        SetHintHandler(nullptr);
    HintStates().erase(this);
    // The forms go before the Qt application they live in.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    if (Application == this)
        Application = nullptr;
}

const QString& TApplication::Hint() const { return HintStates()[this].Hint; }

void TApplication::SetHint(const QString& Value)
{
    THintState& State = HintStates()[this];
    if (Value == State.Hint)
        return;
    State.Hint = Value;
    if (State.OnHint)
        State.OnHint(this);
}

const TNotifyEvent& TApplication::OnHint() const { return HintStates()[this].OnHint; }

void TApplication::SetOnHint(TNotifyEvent Handler) { HintStates()[this].OnHint = std::move(Handler); }

int TApplication::Run()
{
    if (!FMainForm)
        return 0;
    FMainForm->Show();
    return QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

QString TApplication::Title() const
{
    return FTitle.isEmpty() ? QFileInfo(ExeName()).completeBaseName() : FTitle;
}

void TApplication::ShowException(const std::exception& Error)
{
    if (dynamic_cast<const EAbort*>(&Error))
        return;
    const auto* Own = dynamic_cast<const Exception*>(&Error);
    ShowMessageBox(Own ? Own->Message() : QString::fromUtf8(Error.what()), Title());
}

}  // namespace lp
