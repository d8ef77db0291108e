{ Stand-in for ImgList, Delphi 4's home of the image list base class. }
unit ImgList;

interface

uses Windows, Classes, Graphics;

{$I ../units/imagelist.inc}

implementation

{$I ../units/imagelist_impl.inc}

end.
