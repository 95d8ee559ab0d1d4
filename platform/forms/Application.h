// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The application object: owns the Qt application, makes the forms, runs the
// message loop and shows what escapes a handler.
#pragma once

#include "labelpack_export.h"

#include "Classes.h"

#include <QApplication>

#include <memory>

namespace lp {

class TForm;

// The program's application object, made first in main; Application points
// at it.
class LABELPACK_EXPORT TApplication : public TComponent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TApplication)
public:
    // Makes the Qt application; the first form created becomes the main form.
    TApplication(int& argc, char** argv);
    // Deletes the forms, then the Qt application; errors go back to the
    // standard error stream and Application becomes nullptr.
    ~TApplication() override;

    // Makes a form of class T owned by the application; the first one made
    // becomes the main form.
    template <class T>
    T* CreateForm()
    {
        auto* Form = new T(this);
        if (!FMainForm)
            FMainForm = Form;
        return Form;
    }
    // The first form CreateForm made; nullptr before that.
    TForm* MainForm() const { return FMainForm; }
    // Shows the main form and runs the message loop until it closes.
    int Run();
    // Ends the message loop: Run returns once the events being handled are
    // done.
    void Terminate();

    // The running executable's full path.
    QString ExeName() const;
    // The executable's name without its extension unless set.
    QString Title() const;
    // An empty title gives back the executable's name.
    void SetTitle(const QString& Value) { FTitle = Value; }

    //@{
    // The long hint of the control the pointer last rested on (the part
    // after "|", see TControl::Hint), empty over one without a hint: what a
    // status bar shows. A change fires OnHint.
    const QString& Hint() const;
    void SetHint(const QString& Value);
    const TNotifyEvent& OnHint() const;
    void SetOnHint(TNotifyEvent Handler);
    //@}

    // The message loop's error display: the message in a message box titled
    // with the application title. EAbort shows nothing.
    void ShowException(const std::exception& Error);

private:
    std::unique_ptr<QApplication> FApp;
    TForm* FMainForm = nullptr;
    QString FTitle;
};

// The application object of the running program, if one exists.
extern LABELPACK_EXPORT TApplication* Application;

}  // namespace lp
