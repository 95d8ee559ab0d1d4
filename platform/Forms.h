// Forms, the application object, and the text form descriptions that build a
// window: a reader that creates every component by class name and applies its
// stored properties through their setters, and a writer that stores them.
#pragma once

#include "Controls.h"

#include <QApplication>

#include <any>
#include <memory>

namespace lp {

LP_EXCEPTION(EReadError, Exception)

enum TPosition : uint8_t { poDesigned, poDefault, poScreenCenter };

class TForm : public TWinControl {
    LP_CLASS_NAME(TForm)
public:
    // Caption, ClientWidth, ClientHeight, Color, Font, Position, OnCreate.
    static const TClassInfo& ClassInfo();
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // The client area; the window manager adds the frame.
    int ClientWidth() const { return Width(); }
    void SetClientWidth(int Value) { SetWidth(Value); }
    int ClientHeight() const { return Height(); }
    void SetClientHeight(int Value) { SetHeight(Value); }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }

    const TNotifyEvent& OnCreate() const { return FOnCreate; }
    void SetOnCreate(TNotifyEvent Handler) { FOnCreate = std::move(Handler); }

    void Show();
    // Hides the window; closing the main form ends the message loop.
    void Close();

    // Handlers a form description may bind events to, by name. Handler is a
    // std::function of the event's exact type.
    void PublishHandler(const QString& Name, std::any Handler);
    const std::any* FindHandler(const QString& Name) const;

    void TextChanged() override;

protected:
    // Publishes Method under Name, typed after its own signature.
    template <class F, class... Args>
    void Publish(const QString& Name, void (F::*Method)(Args...))
    {
        auto* Self = static_cast<F*>(this);
        PublishHandler(Name, std::function<void(Args...)>(
                                 [Self, Method](Args... A) { (Self->*Method)(std::forward<Args>(A)...); }));
    }
    // Reads the form description Text into this form, binds the form's
    // fields, chains the keyboard focus in stored tab order, then runs
    // OnCreate.
    void LoadForm(const QString& Text);
    // Called by LoadForm once the components exist: a form class looks up
    // its fields here (Bind), before any handler can run.
    virtual void BindComponents() {}
    // The component called Name, which must be a T: fields of a form class
    // are bound this way after reading.
    template <class T>
    void Bind(T*& Field, const char* Name)
    {
        Field = dynamic_cast<T*>(FindComponent(QString::fromLatin1(Name)));
        if (!Field)
            throw EReadError(QStringLiteral("%1 has no component %2 of the expected class")
                                 .arg(ClassName(), QString::fromLatin1(Name)));
    }

private:
    TPosition FPosition = poDesigned;
    TNotifyEvent FOnCreate;
    std::map<QString, std::any> FHandlers;
};

// Reads a form description into Root: creates every component it names
// (owned by Root, parented by the enclosing object), applies each stored
// property through its setter in stored order while the components are
// reading, resolves references to other components, then calls Loaded on
// Root and every new component. Any fault raises EReadError naming the line;
// the components made so far are freed again.
void ReadComponents(TComponent& Root, const QString& Text);
// Stores Root and everything it owns, leaving out values equal to their
// declared defaults.
QString WriteComponents(const TComponent& Root);

class TApplication : public TComponent {
    LP_CLASS_NAME(TApplication)
public:
    // Makes the Qt application; the first form created becomes the main form.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    template <class T>
    T* CreateForm()
    {
        auto* Form = new T(this);
        if (!FMainForm)
            FMainForm = Form;
        return Form;
    }
    TForm* MainForm() const { return FMainForm; }
    // Shows the main form and runs the message loop until it closes.
    int Run();
    void Terminate();

    // The running executable's full path.
    QString ExeName() const;
    // The executable's name without its extension unless set.
    QString Title() const;
    void SetTitle(const QString& Value) { FTitle = Value; }

    // The message loop's error display: the message in a message box titled
    // with the application title. EAbort shows nothing.
    void ShowException(const std::exception& Error);

private:
    std::unique_ptr<QApplication> FApp;
    TForm* FMainForm = nullptr;
    QString FTitle;
};

// The application object of the running program, if one exists.
extern TApplication* Application;

void RegisterFormClasses();

}  // namespace lp
