// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Forms: windows built from a text form description, with the handlers the
// description binds its events to.
#pragma once

#include "labelpack_export.h"

#include "Application.h"
#include "Controls.h"
#include "FormReader.h"
#include "FormWriter.h"

#include <any>
#include <unordered_map>

namespace lp {

// Where a form's window first shows.
enum TPosition : uint8_t { poDesigned, poDefault, poScreenCenter };

// A top-level window read from a form description, with the handlers that
// description binds events to.
class LABELPACK_EXPORT TForm : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TForm)
public:
    // Caption, ClientWidth, ClientHeight, Color, Font, Position, OnCreate.
    static const TClassInfo& ClassInfo();
    // The form's window is its widget; AOwner is normally the application.
    explicit TForm(TComponent* AOwner);
    // Deletes its child controls, then its window, then the other components
    // it owns (popup menus, say).
    ~TForm() override;

    //@{
    // The client area; the window manager adds the frame.
    int ClientWidth() const { return Width(); }
    void SetClientWidth(int Value) { SetWidth(Value); }
    int ClientHeight() const { return Height(); }
    void SetClientHeight(int Value) { SetHeight(Value); }
    //@}
    //@{
    // Stored with the form; the window is placed by Left and Top whatever it
    // says.
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    //@}

    //@{
    // Fired once at the end of LoadForm, with everything read and bound.
    const TNotifyEvent& OnCreate() const { return FOnCreate; }
    void SetOnCreate(TNotifyEvent Handler) { FOnCreate = std::move(Handler); }
    //@}

    // Shows the window where its Left and Top place the frame, moved onto the
    // screen's available area where it would stand partly off it.
    void Show();
    // Moves the window onto the available area of its screen where its frame
    // would stand partly off it. The frame's size is known only once a
    // window manager has framed the window, so the shown window asks again
    // then.
    void KeepOnScreen();
    // Hides the window; closing the main form ends the message loop.
    void Close();

    // Handlers a form description may bind events to, by name. Handler is a
    // std::function of the event's exact type.
    void PublishHandler(const QString& Name, std::any Handler);
    // The handler published as Name, in any letter case; nullptr when none.
    const std::any* FindHandler(const QString& Name) const;

    // Also shows the caption as the window title.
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
    // Gives each control that shows no caption of its own the accessible
    // name of the label that stands for it.
    void NameControlsByLabels();

    TPosition FPosition = poDesigned;
    TNotifyEvent FOnCreate;
    // By name in any letter case.
    std::unordered_map<QString, std::any, TSameTextHash, TSameTextEqual> FHandlers;
};

// Registers TForm's table with the class registry.
LABELPACK_EXPORT void RegisterFormClasses();

}  // namespace lp
