// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A small form for the Wayland input test, with what the demo window lacks:
// a label with a hint and a popup menu, a label that drags onto another, and
// one that docks off into a floating window of its own. What the input did
// shows in captions, which the test reads over the accessibility bus.
#include "Unit1.h"

#include "DragDrop.h"
#include "Menus.h"

using namespace lp;

namespace {

const char* const InputFormText = R"(object InputForm: TForm
  Left = 0
  Top = 0
  Caption = 'Input'
  ClientWidth = 360
  ClientHeight = 200
  object Hinted: TLabel3D
    Left = 16
    Top = 16
    Width = 150
    Height = 24
    Hint = 'Right-click for the menu'
    AutoSize = False
    Caption = 'Label with a menu'
    ParentShowHint = False
    PopupMenu = PopupMenu1
    ShowHint = True
  end
  object Source: TLabel3D
    Left = 16
    Top = 80
    Width = 100
    Height = 24
    AutoSize = False
    Caption = 'Drag me'
  end
  object Target: TLabel3D
    Left = 200
    Top = 80
    Width = 120
    Height = 24
    AutoSize = False
    Caption = 'Drop here'
  end
  object Docked: TLabel3D
    Left = 16
    Top = 150
    Width = 100
    Height = 24
    AutoSize = False
    Caption = 'Dock me'
  end
  object PopupMenu1: TPopupMenu
    object Open1: TMenuItem
      Caption = '&Open'
      OnClick = ItemClick
    end
    object Close1: TMenuItem
      Caption = '&Close'
      OnClick = ItemClick
    end
  end
end
)";

class TInputForm : public TForm {
public:
    explicit TInputForm(TComponent* AOwner) : TForm(AOwner)
    {
        Publish(QStringLiteral("ItemClick"), &TInputForm::ItemClick);
        LoadForm(QString::fromLatin1(InputFormText));
        auto* Source = Control("Source");
        auto* Target = Control("Target");
        auto* Docked = Control("Docked");
        Source->SetDragMode(dmAutomatic);
        Target->SetOnDragOver([Source](TObject*, TObject* From, int, int, TDragState, bool& Accept) {
            Accept = From == Source;
        });
        Target->SetOnDragDrop([Target](TObject*, TObject* From, int, int) {
            Target->SetCaption(QStringLiteral("Dropped ") + static_cast<TComponent*>(From)->Name());
        });
        Docked->SetDragKind(dkDock);
        Docked->SetDragMode(dmAutomatic);
    }
    // The window's title names the entry chosen.
    void ItemClick(TObject* Sender)
    {
        SetCaption(QStringLiteral("Input: ") + static_cast<TComponent*>(Sender)->Name());
    }

private:
    TControl* Control(const char* Name)
    {
        auto* Found = dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(Name)));
        Q_ASSERT(Found);
        return Found;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    TApplication Application(argc, argv);
    RegisterDemoClasses();
    Application.CreateForm<TInputForm>();
    return Application.Run();
}
