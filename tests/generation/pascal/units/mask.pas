{ Stand-in for Mask: the masked edit. }
unit Mask;

interface

uses WinTypes, Messages, SysUtils, Classes, Graphics, Controls, Forms, StdCtrls;

type
  TEditMask = string;

  TCustomMaskEdit = class(TCustomEdit)
  private
    FEditMask : TEditMask;
    function GetEditText : string;
    procedure SetEditText(const Value : string);
  protected
    procedure ValidateError; virtual;
    property EditMask : TEditMask read FEditMask write FEditMask;
  public
    procedure ValidateEdit; virtual;
    property EditText : string read GetEditText write SetEditText;
  end;

  TMaskEdit = class(TCustomMaskEdit)
  published
    property AutoSelect;
    property BorderStyle;
    property CharCase;
    property Color;
    property EditMask;
    property Font;
    property MaxLength;
    property ReadOnly;
    property Text;
    property OnChange;
    property OnEnter;
    property OnExit;
    property OnKeyDown;
    property OnKeyPress;
  end;

implementation

function TCustomMaskEdit.GetEditText : string;
begin
  Result := Text;
end;

procedure TCustomMaskEdit.SetEditText(const Value : string);
begin
  Text := Value;
end;

procedure TCustomMaskEdit.ValidateError;
begin
end;

procedure TCustomMaskEdit.ValidateEdit;
begin
end;

end.
