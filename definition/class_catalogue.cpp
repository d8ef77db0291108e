/*
 * Answers questions about standard component library class names using fixed upper-case name lists
 * and a table that gives each class its unit and palette page. ClassCategoryOf checks the category
 * lists in a fixed order and returns the first one that holds the name. IsStandardComponentClass,
 * IsControlClass, IsWinControlClass, HasCanvas, HasOnClickEvent and HasOnKeyPressEvent build on
 * that category, some with short lists of exceptions. Table lookups go through FindVclClass, which
 * scans rows in order and returns the first match; the unit, palette, default-literal and
 * special-type functions use it. Nothing is stored between calls, and every comparison is made on
 * the upper-cased name, so callers may pass any case.
 */
#include "definition/class_catalogue.h"

#include <algorithm>
#include <initializer_list>

#include "definition/pascal_text.h"
#include "platform/text.h"

namespace tarnholt {

// Names that ClassCategoryOf maps to ccNonVisual. TOLECONTAINER is also in WindowedControlClasses,
// which is checked first, so that name never gets this list's category.
const std::array<std::string_view, 23> NonVisualClasses = {
    "TCOMPONENT", "TBATCHMOVE", "TDATABASE", "TDATASOURCE", "TDDECLIENTCONV", "TDDECLIENTITEM",
    "TDDESERVERCONV", "TDDESERVERITEM", "TOLECONTAINER", "TQUERY", "TREPORT", "TSTOREDPROC",
    "TTABLE", "TTIMER", "TAPPLICATION", "TSCREEN", "TSESSION", "TMENUITEM", "TRZBUSINESSCOMPONENT",
    "TUPDATESQL", "TWEFTTHREAD", "TWEFTSHARER", "TWEFTFLAG",
};

// Data field classes, also mapped to ccNonVisual, but checked after NonVisualClasses. IsFieldClass
// reads this list directly, because the category alone cannot tell a field from a non-visual
// component.
const std::array<std::string_view, 19> FieldClasses = {
    "TFIELD", "TNUMERICFIELD", "TAUTOINCFIELD", "TDATETIMEFIELD", "TBCDFIELD", "TBLOBFIELD",
    "TFLOATFIELD", "TSMALLINTFIELD", "TBOOLEANFIELD", "TGRAPHICFIELD", "TSTRINGFIELD",
    "TBYTESFIELD", "TINTEGERFIELD", "TTIMEFIELD", "TCURRENCYFIELD", "TMEMOFIELD", "TVARBYTESFIELD",
    "TDATEFIELD", "TWORDFIELD",
};

// Checked first by ClassCategoryOf. HasCanvas treats every name here as having a canvas without
// consulting CanvasClasses.
const std::array<std::string_view, 9> GraphicControlClasses = {
    "TGRAPHICCONTROL", "TBEVEL", "TLABEL", "TCUSTOMLABEL", "TSPEEDBUTTON", "TDBTEXT", "TPAINTBOX",
    "TIMAGE", "TSHAPE",
};

// Names mapped to ccWindowedControl. Several of them also appear in CanvasClasses and
// OnChangeClasses, which are read independently of the category.
const std::array<std::string_view, 59> WindowedControlClasses = {
    "TBITBTN", "TBUTTON", "TCHECKBOX", "TCOMBOBOX", "TCUSTOMCHECKBOX", "TCUSTOMCOMBOBOX",
    "TCUSTOMDBGRID", "TCUSTOMEDIT", "TCUSTOMGRID", "TCUSTOMGROUPBOX", "TCUSTOMLISTBOX",
    "TCUSTOMMASKEDIT", "TCUSTOMMEMO", "TCUSTOMOUTLINE", "TCUSTOMPANEL", "TDBCHECKBOX",
    "TDBCOMBOBOX", "TDBEDIT", "TDBGRID", "TDBIMAGE", "TDBLISTBOX", "TDBLOOKUPCOMBO",
    "TDBLOOKUPLIST", "TDBMEMO", "TDBNAVIGATOR", "TDIRECTORYLISTBOX", "TDRAWGRID", "TDRIVECOMBOBOX",
    "TEDIT", "TFILELISTBOX", "TFILTERCOMBOBOX", "TFORM", "TGROUPBOX", "THEADER", "TLISTBOX",
    "TMASKEDIT", "TMEMO", "TNOTEBOOK", "TOLECONTAINER", "TOUTLINE", "TPANEL", "TRADIOBUTTON",
    "TSCROLLBAR", "TSCROLLBOX", "TSTRINGGRID", "TTABBEDNOTEBOOK", "TTABSET", "TWINCONTROL",
    "TCUSTOMCONTROL", "TDBLOOKUPCOMBOBOX", "TDBLOOKUPLISTBOX", "TDBCTRLGRID", "TCUSTOMTREEVIEW",
    "TTREEVIEW", "TDBRICHEDIT", "TTOOLWINDOW", "TTOOLBAR", "TCOOLBAR", "TCHECKLISTBOX",
};

// Names mapped to ccDialog, which IsControlClass and IsWinControlClass both reject.
const std::array<std::string_view, 11> DialogClasses = {
    "TCOLORDIALOG", "TCOMMONDIALOG", "TFINDDIALOG", "TFONTDIALOG", "TOPENDIALOG", "TPRINTDIALOG",
    "TPRINTERSETUPDIALOG", "TREPLACEDIALOG", "TSAVEDIALOG", "TOPENPICTUREDIALOG",
    "TSAVEPICTUREDIALOG",
};

// Names mapped to ccRadioGroup, which counts as a windowed control and as having OnClick, but not
// OnKeyPress.
const std::array<std::string_view, 3> RadioGroupClasses = {
    "TCUSTOMRADIOGROUP", "TDBRADIOGROUP", "TRADIOGROUP",
};

// Names mapped to ccListView, which counts as windowed and as having OnKeyPress, but not OnClick.
const std::array<std::string_view, 5> ListViewClasses = {
    "TCUSTOMLISTVIEW", "TLISTVIEW", "TTRACKBAR", "TCUSTOMRICHEDIT", "TRICHEDIT",
};

// Names mapped to ccStatusBar, which counts as windowed and as having OnClick, but not OnKeyPress.
const std::array<std::string_view, 3> StatusBarClasses = {
    "TSTATUSBAR", "TCUSTOMUPDOWN", "TUPDOWN",
};

// Names mapped to ccOtherControl: IsControlClass accepts all of them, while IsWinControlClass
// accepts only the subset named in its switch.
const std::array<std::string_view, 12> OtherControlClasses = {
    "TCONTROL", "TMEDIAPLAYER", "TCUSTOMTABCONTROL", "TTABCONTROL", "TPAGECONTROL", "TPROGRESSBAR",
    "THEADERCONTROL", "THOTKEY", "TCUSTOMIMAGELIST", "TIMAGELIST", "TSPLITTER", "TANIMATE",
};

// Names mapped to ccProducer, which IsControlClass rejects.
const std::array<std::string_view, 10> ProducerClasses = {
    "TDSTABLEPRODUCER", "TQUERYTABLEPRODUCER", "TDATASETTABLEPRODUCER", "TCUSTOMCONTENTPRODUCER",
    "TCUSTOMPAGEPRODUCER", "TPAGEPRODUCER", "TCUSTOMSOCKET", "TCLIENTSOCKET", "TCUSTOMSERVERSOCKET",
    "TSERVERSOCKET",
};

// Read only by HasCanvas, and independent of category: TMEDIAPLAYER (an other control) and
// TCUSTOMRADIOGROUP (a radio group) get a canvas through this list alone.
const std::array<std::string_view, 25> CanvasClasses = {
    "TCUSTOMCONTROL", "TCUSTOMDBGRID", "TCUSTOMGRID", "TCUSTOMGROUPBOX", "TGROUPBOX",
    "TCUSTOMOUTLINE", "TCUSTOMPANEL", "TCUSTOMRADIOGROUP", "TRADIOGROUP", "TDBRADIOGROUP",
    "TDBGRID", "TDBIMAGE", "TDBLOOKUPLIST", "TDBNAVIGATOR", "TDRAWGRID", "TFORM", "THEADER",
    "TMEDIAPLAYER", "TNOTEBOOK", "TOLECONTAINER", "TOUTLINE", "TPANEL", "TSTRINGGRID",
    "TTABBEDNOTEBOOK", "TTABSET",
};

// Read only by HasOnChangeEvent. It includes graphics objects such as TBITMAP and TFONT that are
// in none of the category lists.
const std::array<std::string_view, 26> OnChangeClasses = {
    "TBITMAP", "TBRUSH", "TCANVAS", "TFONT", "TGRAPHIC", "TMETAFILE", "TPEN", "TPICTURE",
    "TCOMBOBOX", "TDBCOMBOBOX", "TDBEDIT", "TDBLOOKUPCOMBO", "TDBMEMO", "TDBRADIOGROUP",
    "TDDECLIENTITEM", "TDDESERVERITEM", "TDIRECTORYLISTBOX", "TDRIVECOMBOBOX", "TEDIT",
    "TFILELISTBOX", "TFILTERCOMBOBOX", "TMASKEDIT", "TMEMO", "TSCROLLBAR", "TIMAGELIST", "TCOOLBAR",
};

// Scanned linearly by FindVclClass, so where a class name appears twice, the earlier row wins. For
// example, TCOMBOBUTTON is listed under DBLOOKUP before DIALOGS, so its unit comes out as
// "Dblookup". A page number indexes PalettePageNames: TDBGRID with 3 gives "Data Controls", and
// TTIMER with 5 gives "System".
const std::array<VclClassEntry, 256> VclClassTable = {{
    // Buttons
    {"BUTTONS", "TSPEEDBUTTON", 1},
    {"BUTTONS", "TBITBTN", 1},
    // Classes
    {"CLASSES", "TCOMPONENT", kNotOnPalette},
    {"CLASSES", "TPERSISTENT", kNotOnPalette},
    {"CLASSES", "TSTRINGS", kNotOnPalette},
    {"CLASSES", "TSTRINGLIST", kNotOnPalette},
    {"CLASSES", "TSTREAM", kNotOnPalette},
    {"CLASSES", "THANDLESTREAM", kNotOnPalette},
    {"CLASSES", "TFILESTREAM", kNotOnPalette},
    {"CLASSES", "TMEMORYSTREAM", kNotOnPalette},
    {"CLASSES", "TFILER", kNotOnPalette},
    {"CLASSES", "TREADER", kNotOnPalette},
    {"CLASSES", "TWRITER", kNotOnPalette},
    {"CLASSES", "TLIST", kNotOnPalette},
    {"CLASSES", "TTHREADLIST", kNotOnPalette},
    {"CLASSES", "TBITS", kNotOnPalette},
    {"CLASSES", "TCOLLECTION", kNotOnPalette},
    {"CLASSES", "TCOLLECTIONITEM", kNotOnPalette},
    {"CLASSES", "TCOLLECTION", kNotOnPalette},
    {"CLASSES", "TCUSTOMMEMORYSTREAM", kNotOnPalette},
    {"CLASSES", "TRESOURCESTREAM", kNotOnPalette},
    {"CLASSES", "TPARSER", kNotOnPalette},
    {"CLASSES", "TTHREAD", kNotOnPalette},
    // Clipbrd
    {"CLIPBRD", "TCLIPBOARD", kNotOnPalette},
    // Controls
    {"CONTROLS", "TCONTROLCANVAS", kNotOnPalette},
    {"CONTROLS", "TCONTROL", kNotOnPalette},
    {"CONTROLS", "TWINCONTROL", kNotOnPalette},
    {"CONTROLS", "TGRAPHICCONTROL", kNotOnPalette},
    {"CONTROLS", "TCUSTOMCONTROL", kNotOnPalette},
    {"CONTROLS", "THINTWINDOW", kNotOnPalette},
    {"CONTROLS", "TIMAGELIST", 8},
    {"CONTROLS", "TCUSTOMIMAGELIST", 8},
    // Db
    {"DB", "TSESSION", kNotOnPalette},
    {"DB", "TPARAMLIST", kNotOnPalette},
    {"DB", "TDATABASE", 2},
    {"DB", "TDATASETDESIGNER", kNotOnPalette},
    {"DB", "TDATASET", kNotOnPalette},
    {"DB", "TDBDATASET", kNotOnPalette},
    {"DB", "TDATASOURCE", 2},
    {"DB", "TFIELD", kNotOnPalette},
    {"DB", "TDATALINK", kNotOnPalette},
    // Dbctrls
    {"DBCTRLS", "TDBEDIT", 3},
    {"DBCTRLS", "TDBTEXT", 3},
    {"DBCTRLS", "TDBCHECKBOX", 3},
    {"DBCTRLS", "TDBCOMBOBOX", 3},
    {"DBCTRLS", "TDBLISTBOX", 3},
    {"DBCTRLS", "TDBRADIOGROUP", 3},
    {"DBCTRLS", "TDBMEMO", 3},
    {"DBCTRLS", "TDBIMAGE", 3},
    {"DBCTRLS", "TNAVBUTTON", kNotOnPalette},
    {"DBCTRLS", "TNAVDATALINK", kNotOnPalette},
    {"DBCTRLS", "TDBNAVIGATOR", 3},
    {"DBCTRLS", "TDBLOOKUPCOMBOBOX", 3},
    {"DBCTRLS", "TDBLOOKUPLISTBOX", 3},
    {"DBCGRIDS", "TDBCTRLGRID", 3},  // declared there, not in Dbctrls
    {"DBCTRLS", "TDBRICHEDIT", 3},
    // Dbgrids
    {"DBGRIDS", "TGRIDDATALINK", kNotOnPalette},
    {"DBGRIDS", "TCUSTOMDBGRID", 3},
    {"DBGRIDS", "TDBGRID", 3},
    // Dblookup
    {"DBLOOKUP", "TDBLOOKUPCOMBO", 3},
    {"DBLOOKUP", "TDBLOOKUPLIST", 3},
    {"DBLOOKUP", "TCOMBOBUTTON", kNotOnPalette},
    // Dbtables
    {"DBTABLES", "TBATCHMOVE", 2},
    {"DBTABLES", "TQUERY", 2},
    {"DBTABLES", "TSTOREDPROC", 2},
    {"DBTABLES", "TTABLE", 2},
    {"DBTABLES", "TBCDFIELD", kNotOnPalette},
    {"DBTABLES", "TBLOBFIELD", kNotOnPalette},
    {"DBTABLES", "TBLOBSTREAM", kNotOnPalette},
    {"DBTABLES", "TBOOLEANFIELD", kNotOnPalette},
    {"DBTABLES", "TCURRENCYFIELD", kNotOnPalette},
    {"DBTABLES", "TDATEFIELD", kNotOnPalette},
    {"DBTABLES", "TDATETIMEFIELD", kNotOnPalette},
    {"DBTABLES", "TFLOATFIELD", kNotOnPalette},
    {"DBTABLES", "TINTEGERFIELD", kNotOnPalette},
    {"DBTABLES", "TSMALLINTFIELD", kNotOnPalette},
    {"DBTABLES", "TSTRINGFIELD", kNotOnPalette},
    {"DBTABLES", "TTIMEFIELD", kNotOnPalette},
    {"DBTABLES", "TWORDFIELD", kNotOnPalette},
    {"DBTABLES", "TVARBYTESFIELD", kNotOnPalette},
    {"DBTABLES", "TGRAPHICFIELD", kNotOnPalette},
    {"DBTABLES", "TAUTOINCFIELD", kNotOnPalette},
    {"DBTABLES", "TMEMOFIELD", kNotOnPalette},
    {"DBTABLES", "TBYTESFIELD", kNotOnPalette},
    {"DBTABLES", "TNUMERICFIELD", kNotOnPalette},
    {"DBTABLES", "TFIELDDATALINK", kNotOnPalette},
    {"DBTABLES", "TUPDATESQL", 2},
    // Dbpwdlg
    {"DBPWDLG", "TPASSWORDDIALOG", kNotOnPalette},
    // Ddeman
    {"DDEMAN", "TDDECLIENTCONV", 5},
    {"DDEMAN", "TDDECLIENTITEM", 5},
    {"DDEMAN", "TDDESERVERCONV", 5},
    {"DDEMAN", "TDDESERVERITEM", 5},
    // Dialogs
    {"DIALOGS", "TCOMMONDIALOG", 4},
    {"DIALOGS", "TCOMBOBUTTON", kNotOnPalette},
    {"DIALOGS", "TOPENDIALOG", 4},
    {"DIALOGS", "TSAVEDIALOG", 4},
    {"DIALOGS", "TCOLORDIALOG", 4},
    {"DIALOGS", "TFONTDIALOG", 4},
    {"DIALOGS", "TPRINTERSETUPDIALOG", 4},
    {"DIALOGS", "TPRINTDIALOG", 4},
    {"DIALOGS", "TFINDDIALOG", 4},
    {"DIALOGS", "TREPLACEDIALOG", 4},
    // Extctrls
    {"EXTCTRLS", "TSHAPE", 1},
    {"EXTCTRLS", "TPAINTBOX", 5},
    {"EXTCTRLS", "TIMAGE", 1},
    {"EXTCTRLS", "TBEVEL", 1},
    {"EXTCTRLS", "TTIMER", 5},
    {"EXTCTRLS", "TCUSTOMPANEL", 0},
    {"EXTCTRLS", "TPANEL", 0},
    {"EXTCTRLS", "TNOTEBOOK", 1},
    {"EXTCTRLS", "THEADER", 1},
    {"EXTCTRLS", "TCUSTOMRADIOGROUP", 0},
    {"EXTCTRLS", "TRADIOGROUP", 0},
    {"EXTCTRLS", "TSPLITTER", 1},
    // Filectrl
    {"FILECTRL", "TFILELISTBOX", 5},
    {"FILECTRL", "TDIRECTORYLISTBOX", 5},
    {"FILECTRL", "TDRIVECOMBOBOX", 5},
    {"FILECTRL", "TFILTERCOMBOBOX", 5},
    // Forms
    {"FORMS", "TCONTROLSCROLLBAR", kNotOnPalette},
    {"FORMS", "TSCROLLINGWINCONTROL", kNotOnPalette},
    {"FORMS", "TSCROLLBOX", 1},
    {"FORMS", "TDESIGNER", kNotOnPalette},
    {"FORMS", "TFORM", kNotOnPalette},
    {"FORMS", "TSCREEN", kNotOnPalette},
    {"FORMS", "TAPPLICATION", kNotOnPalette},
    // Graphics
    {"GRAPHICS", "TGRAPHICSOBJECT", kNotOnPalette},
    {"GRAPHICS", "TFONT", kNotOnPalette},
    {"GRAPHICS", "TPEN", kNotOnPalette},
    {"GRAPHICS", "TBRUSH", kNotOnPalette},
    {"GRAPHICS", "TCANVAS", kNotOnPalette},
    {"GRAPHICS", "TGRAPHIC", kNotOnPalette},
    {"GRAPHICS", "TPICTURE", kNotOnPalette},
    {"GRAPHICS", "TMETAFILE", kNotOnPalette},
    {"GRAPHICS", "TBITMAP", kNotOnPalette},
    {"GRAPHICS", "TICON", kNotOnPalette},
    // Grids
    {"GRIDS", "TINPLACEEDIT", kNotOnPalette},
    {"GRIDS", "TCUSTOMGRID", 1},
    {"GRIDS", "TDRAWGRID", 1},
    {"GRIDS", "TSTRINGGRID", 1},
    // Inifiles
    {"INIFILES", "TINIFILE", kNotOnPalette},
    // Mask
    {"MASK", "TCUSTOMMASKEDIT", 1},
    {"MASK", "TMASKEDIT", 1},
    // Maskprop
    {"MASKPROP", "TMASKPROPERTY", kNotOnPalette},
    {"MASKPROP", "TMASKFORM", kNotOnPalette},
    // Masktext
    {"MASKTEXT", "TMASKTEXTPROPERTY", kNotOnPalette},
    {"MASKTEXT", "TMASKTEXTFORM", kNotOnPalette},
    // Menus
    {"MENUS", "TMENUITEM", kNotOnPalette},
    {"MENUS", "TMENU", kNotOnPalette},
    {"MENUS", "TMAINMENU", kNotOnPalette},
    {"MENUS", "TPOPUPMENU", kNotOnPalette},
    // Mplayer
    {"MPLAYER", "TMEDIAPLAYER", 5},
    // Outline
    {"OUTLINE", "OUTLINEERROR", kNotOnPalette},
    {"OUTLINE", "TOUTLINENODE", 1},
    {"OUTLINE", "TCUSTOMOUTLINE", 1},
    {"OUTLINE", "TOUTLINE", 1},
    // Printers
    {"PRINTERS", "TPRINTER", kNotOnPalette},
    // Report
    {"REPORT", "TREPORT", 2},
    {"REPORT", "TREPORTEDITOR", kNotOnPalette},
    {"REPORT", "TREPORTDIRPROPERTY", kNotOnPalette},
    {"REPORT", "TREPORTNAMEPROPERTY", kNotOnPalette},
    // Sysutils
    {"SYSUTILS", "EXCEPTION", kNotOnPalette},
    // Toctrl
    {"TOCTRL", "TOLECONTAINER", 5},
    {"TOCTRL", "TOLEDROPNOTIFY", 5},
    // Vbxctrl
    {"VBXCTRL", "TVBXCONTROL", 6},
    // Proxies
    {"PROXIES", "TPROXYFORM", kNotOnPalette},
    {"PROXIES", "TLIBOLEHELPER", 5},
    // Tabnotbk
    {"TABNOTBK", "TTABPAGE", 1},
    {"TABNOTBK", "TTABBEDNOTEBOOK", 1},
    // Tabs
    {"TABS", "TTABSET", 1},
    // Stdctrls
    {"STDCTRLS", "TCUSTOMGROUPBOX", 0},
    {"STDCTRLS", "TGROUPBOX", 0},
    {"STDCTRLS", "TCUSTOMLABEL", 0},
    {"STDCTRLS", "TLABEL", 0},
    {"STDCTRLS", "TCUSTOMEDIT", 0},
    {"STDCTRLS", "TEDIT", 0},
    {"STDCTRLS", "TCUSTOMMEMO", 0},
    {"STDCTRLS", "TMEMO", 0},
    {"STDCTRLS", "TCUSTOMCOMBOBOX", 0},
    {"STDCTRLS", "TCOMBOBOX", 0},
    {"STDCTRLS", "TBUTTONCONTROL", kNotOnPalette},
    {"STDCTRLS", "TBUTTON", 0},
    {"STDCTRLS", "TCUSTOMCHECKBOX", 0},
    {"STDCTRLS", "TCHECKBOX", 0},
    {"STDCTRLS", "TRADIOBUTTON", 0},
    {"STDCTRLS", "TCUSTOMLISTBOX", 0},
    {"STDCTRLS", "TLISTBOX", 0},
    {"STDCTRLS", "TSCROLLBAR", 0},
    // Toolintf
    {"TOOLINTF", "TITOOLSERVICES", kNotOnPalette},
    // Comctrls
    {"COMCTRLS", "TCUSTOMTABCONTROL", 8},
    {"COMCTRLS", "TTABCONTROL", 8},
    {"COMCTRLS", "TPAGECONTROL", 8},
    {"COMCTRLS", "TCUSTOMTREEVIEW", 8},
    {"COMCTRLS", "TTREEVIEW", 8},
    {"COMCTRLS", "TCUSTOMLISTVIEW", 8},
    {"COMCTRLS", "TLISTVIEW", 8},
    {"COMCTRLS", "TTRACKBAR", 8},
    {"COMCTRLS", "TPROGRESSBAR", 8},
    {"COMCTRLS", "THEADERCONTROL", 8},
    {"COMCTRLS", "TSTATUSBAR", 8},
    {"COMCTRLS", "TCUSTOMRICHEDIT", 8},
    {"COMCTRLS", "TRICHEDIT", 8},
    {"COMCTRLS", "TCUSTOMUPDOWN", 8},
    {"COMCTRLS", "TUPDOWN", 8},
    {"COMCTRLS", "THOTKEY", 8},
    {"COMCTRLS", "TANIMATE", 8},
    {"COMCTRLS", "TTOOLBAR", 8},
    {"COMCTRLS", "TCOOLBAR", 8},
    // Checklst
    {"CHECKLST", "TCHECKLISTBOX", 1},
    // Extdlgs
    {"EXTDLGS", "TOPENPICTUREDIALOG", 4},
    {"EXTDLGS", "TSAVEPICTUREDIALOG", 4},
    // Cgiapp
    {"CGIAPP", "TCGIREQUEST", kNotOnPalette},
    {"CGIAPP", "TCGIRESPONSE", kNotOnPalette},
    {"CGIAPP", "TWINCGIREQUEST", kNotOnPalette},
    {"CGIAPP", "TWINCGIRESPONSE", kNotOnPalette},
    {"CGIAPP", "TCGIAPPLICATION", 9},
    // Dbweb
    {"DBWEB", "THTTPDATALINK", 9},
    {"DBWEB", "THTMLTABLECOLUMN", 9},
    {"DBWEB", "THTMLTABLECOLUMNCLASS", 9},
    {"DBWEB", "THTMLTABLECOLUMNS", 9},
    {"DBWEB", "TDSTABLEPRODUCER", 9},
    {"DBWEB", "TQUERYTABLEPRODUCER", 9},
    {"DBWEB", "TDATASETTABLEPRODUCER", 9},
    {"DBWEB", "TDEFAULTHTMLTABLECOLUMN", 9},
    // Httpapp
    {"HTTPAPP", "TWEBREQUEST", 9},
    {"HTTPAPP", "TWEBRESPONSE", 9},
    {"HTTPAPP", "THTMLTAGATTRIBUTES", 9},
    {"HTTPAPP", "THTMLTABLEATTRIBUTES", 9},
    {"HTTPAPP", "THTMLTABLEELEMENTATTRIBUTES", 9},
    {"HTTPAPP", "THTMLTABLEROWATTRIBUTES", 9},
    {"HTTPAPP", "THTMLTABLEHEADERATTRIBUTES", 9},
    {"HTTPAPP", "THTMLTABLECELLATTRIBUTES", 9},
    {"HTTPAPP", "TCUSTOMCONTENTPRODUCER", 9},
    {"HTTPAPP", "TCUSTOMPAGEPRODUCER", 9},
    {"HTTPAPP", "TPAGEPRODUCER", 9},
    {"HTTPAPP", "THTTPACTIONITEM", 9},
    {"HTTPAPP", "THTTPACTIONITEMS", 9},
    {"HTTPAPP", "TCUSTOMWEBDISPATCHER", 9},
    {"HTTPAPP", "TWEBDISPATCHER", 9},
    {"HTTPAPP", "THTTPAPPLICATION", 9},
    // Isapiapp
    {"ISAPIAPP", "TISAPIREQUEST", 9},
    {"ISAPIAPP", "TISAPIRESPONSE", 9},
    {"ISAPIAPP", "TISAPIAPPLICATION", 9},
    // Scktcomp
    {"SCKTCOMP", "TCLIENTWINSOCKET", 9},
    {"SCKTCOMP", "TSERVERCLIENTWINSOCKET", 9},
    {"SCKTCOMP", "TSERVERWINSOCKET", 9},
    {"SCKTCOMP", "TSERVERACCEPTTHREAD", 9},
    {"SCKTCOMP", "TSERVERCLIENTTHREAD", 9},
    {"SCKTCOMP", "TCUSTOMSOCKET", 9},
    {"SCKTCOMP", "TWINSOCKETSTREAM", 9},
    {"SCKTCOMP", "TCLIENTSOCKET", 9},
    {"SCKTCOMP", "TCUSTOMSERVERSOCKET", 9},
    {"SCKTCOMP", "TSERVERSOCKET", 9},
    // Tnthread
    {"TNTHREAD", "TWEFTTHREAD", 10},
    {"TNTHREAD", "TWEFTSHARER", 10},
    {"TNTHREAD", "TWEFTFLAG", 10},
    // Rzbizcmp
    {"RZBIZCMP", "TRZBUSINESSCOMPONENT", 2},
}};

// Indexed by the PalettePage of a table row. Index 7 ("Samples") is also the name PalettePageName
// gives for any page number that is out of range.
const std::array<std::string_view, 11> PalettePageNames = {
    "Standard", "Additional", "Data Access", "Data Controls", "Dialogs", "System",
    "VBX",      "Samples",    "Win95",       "Internet",      "Thread",
};

namespace {

// Exact, case-sensitive comparison by std::find. The caller must pass an upper-cased name, because
// every list holds capitals.
template <typename List>
bool InList(const List& list, std::string_view upperName) {
  return std::find(list.begin(), list.end(), upperName) != list.end();
}

// Only className is upper-cased here, so the literal names given in names must already be in
// capitals or they can never match.
bool OneOf(std::string_view className, std::initializer_list<std::string_view> names) {
  return InList(names, UpperCase(className));
}

// Returns a pointer into the static table, which stays valid for the whole program, or nullptr
// when no row's class name equals the upper-cased name.
const VclClassEntry* FindVclClass(std::string_view className) {
  const std::string upper = UpperCase(className);
  for (const VclClassEntry& entry : VclClassTable)
    if (entry.ClassName == upper) return &entry;
  return nullptr;
}

}  // namespace

// Page 11 (kNotOnPalette), and any larger value such as 200, falls outside the 11 names and yields
// "Samples", so the caller never indexes past the array.
std::string PalettePageName(std::uint8_t page) {
  if (page >= PalettePageNames.size()) return "Samples";
  return std::string(PalettePageNames[page]);
}

// Upper-cases once, then returns the category of the first list that contains the name. A name in
// no list, including an empty one, gives ccNotInCatalogue.
ClassCategory ClassCategoryOf(std::string_view className) {
  const std::string upper = UpperCase(className);
  // The order decides for a name in two lists (TOLECONTAINER is windowed).
  if (InList(GraphicControlClasses, upper)) return ccGraphicControl;
  if (InList(WindowedControlClasses, upper)) return ccWindowedControl;
  if (InList(NonVisualClasses, upper)) return ccNonVisual;
  // Fields share the non-visual category; IsFieldClass is the way to tell them apart.
  if (InList(FieldClasses, upper)) return ccNonVisual;
  if (InList(DialogClasses, upper)) return ccDialog;
  if (InList(ListViewClasses, upper)) return ccListView;
  if (InList(StatusBarClasses, upper)) return ccStatusBar;
  if (InList(RadioGroupClasses, upper)) return ccRadioGroup;
  if (InList(OtherControlClasses, upper)) return ccOtherControl;
  if (InList(ProducerClasses, upper)) return ccProducer;
  return ccNotInCatalogue;
}

// Only the ten category lists count here. TBITMAP, which is in OnChangeClasses and the unit table
// but in no category list, is not a standard component by this test.
bool IsStandardComponentClass(std::string_view className) {
  return ClassCategoryOf(className) != ccNotInCatalogue;
}

// True for graphic, windowed, radio group, list view, status bar, other control and uncatalogued
// names. False only for non-visual components, fields, dialogs and producers.
bool IsControlClass(std::string_view className) {
  const ClassCategory category = ClassCategoryOf(className);
  return category != ccNonVisual && category != ccDialog && category != ccProducer;
}

// Uncatalogued names fall into the true group together with the four windowed categories. Other
// controls need a second, name-based check.
bool IsWinControlClass(std::string_view className) {
  switch (ClassCategoryOf(className)) {
    case ccWindowedControl:
    case ccRadioGroup:
    case ccListView:
    case ccStatusBar:
    case ccNotInCatalogue:
      return true;
    case ccOtherControl:
      // The rest of this list are TControl itself, the graphic TSplitter and
      // the image lists, which are no controls at all.
      return OneOf(className, {"TMEDIAPLAYER", "TCUSTOMTABCONTROL", "TTABCONTROL", "TPAGECONTROL",
                               "TPROGRESSBAR", "THEADERCONTROL", "THOTKEY", "TANIMATE"});
    // Reached by graphic controls, non-visual components, fields, dialogs and producers.
    default:
      return false;
  }
}

// Checks the list directly rather than the category, since ccNonVisual also covers non-visual
// components such as TTABLE.
bool IsFieldClass(std::string_view className) { return InList(FieldClasses, UpperCase(className)); }

// For example, TLABEL is a graphic control, so true; TMEDIAPLAYER is in CanvasClasses, so true;
// TEDIT is windowed but not in CanvasClasses, so false.
bool HasCanvas(std::string_view className) {
  return ClassCategoryOf(className) == ccGraphicControl ||
         InList(CanvasClasses, UpperCase(className));
}

// Only these five names count as containers; TFORM, for instance, does not.
bool IsContainerClass(std::string_view className) {
  return OneOf(className, {"TPANEL", "TCUSTOMPANEL", "TGROUPBOX", "TCUSTOMGROUPBOX", "TSCROLLBOX"});
}

// TWEFTFLAG shares the TNTHREAD unit and palette page 10 with these two but is not included.
bool IsThreadComponentClass(std::string_view className) {
  return OneOf(className, {"TWEFTTHREAD", "TWEFTSHARER"});
}

// The labels and images are rejected before the category test, even though TLABEL, TCUSTOMLABEL
// and TIMAGE are graphic controls. After that, list views, other controls, non-visual components,
// dialogs, producers and uncatalogued names all give false; for example, TLISTVIEW gives false and
// TSTATUSBAR gives true.
bool HasOnClickEvent(std::string_view className) {
  if (OneOf(className, {"TLABEL", "TCUSTOMLABEL", "TIMAGE", "TCUSTOMIMAGE"})) return false;
  const ClassCategory category = ClassCategoryOf(className);
  return category == ccGraphicControl || category == ccWindowedControl ||
         category == ccRadioGroup || category == ccStatusBar;
}

bool IsButtonClass(std::string_view className) {
  return OneOf(className, {"TBUTTON", "TBITBTN", "TSPEEDBUTTON"});
}

// Buttons and check boxes are rejected first. Other windowed controls and list views pass, so
// TRADIOBUTTON gives true. Status bars, radio groups and uncatalogued names give false.
bool HasOnKeyPressEvent(std::string_view className) {
  if (OneOf(className, {"TBITBTN", "TBUTTON", "TCHECKBOX", "TCUSTOMCHECKBOX"})) return false;
  const ClassCategory category = ClassCategoryOf(className);
  return category == ccWindowedControl || category == ccListView;
}

// Membership of OnChangeClasses alone; the category is not consulted.
bool HasOnChangeEvent(std::string_view className) {
  return InList(OnChangeClasses, UpperCase(className));
}

// A fixed name list, independent of category.
bool HasOnResizeEvent(std::string_view className) {
  return OneOf(className, {"TDBNAVIGATOR", "TFORM", "TPANEL", "TCUSTOMPANEL", "TSCROLLBOX",
                           "THEADERCONTROL", "TSTATUSBAR", "TTOOLBAR", "TCOOLBAR"});
}

// Exact names only; a custom descendant of TLISTBOX does not match.
bool HasItemsList(std::string_view className) {
  return OneOf(className, {"TCOMBOBOX", "TDBCOMBOBOX", "TDBLISTBOX", "TDBRADIOGROUP",
                           "TDRIVECOMBOBOX", "TFILELISTBOX", "TFILTERCOMBOBOX", "TLISTBOX",
                           "TRADIOGROUP"});
}

// Exact names only, including the two DDE items, which are non-visual.
bool HasLinesList(std::string_view className) {
  return OneOf(className, {"TDBMEMO", "TDDECLIENTITEM", "TDDESERVERITEM", "TMEMO", "TOUTLINE"});
}

// Includes TDATACOMBOBOX, which appears in no other list in the catalogue.
bool InheritsOnChangeEvent(std::string_view className) {
  return OneOf(className, {"TCOMBOBOX", "TCUSTOMCOMBOBOX", "TDATACOMBOBOX", "TDBCOMBOBOX",
                           "TDBLOOKUPCOMBO", "TDRIVECOMBOBOX", "TFILTERCOMBOBOX",
                           "TCUSTOMMASKEDIT", "TDBEDIT", "TEDIT", "TMASKEDIT", "TIMAGELIST"});
}

// Matches the two base classes themselves, not their descendants.
bool IsPaintBaseClass(std::string_view className) {
  return OneOf(className, {"TGRAPHICCONTROL", "TCUSTOMCONTROL"});
}

// Data grids are not included; IsDBGridClass covers them separately.
bool IsGridClass(std::string_view className) {
  return OneOf(className, {"TDRAWGRID", "TSTRINGGRID", "TCUSTOMGRID"});
}

bool HasOnDrawCellEvent(std::string_view className) {
  return OneOf(className, {"TDRAWGRID", "TSTRINGGRID"});
}

bool IsUpDownClass(std::string_view className) {
  return OneOf(className, {"TUPDOWN", "TCUSTOMUPDOWN"});
}

// Matches only these two exact names.
bool IsDBGridClass(std::string_view className) { return OneOf(className, {"TDBGRID", "TCUSTOMDBGRID"}); }

// The prefix test on the upper-cased name accepts sized strings: "string[40]" becomes
// "STRING[40]", which gives true. Because blanks are kept, "String [40]" fails the prefix test and
// is in no list, so it gives false.
bool IsSimpleDataType(std::string_view typeName) {
  if (UpperCase(typeName).starts_with("STRING[")) return true;
  return OneOf(typeName, {"BOOLEAN", "BYTE", "INTEGER", "LONGINT", "REAL", "DOUBLE", "TCOLOR",
                          "CHAR", "STRING", "ANSISTRING", "SHORTSTRING"});
}

bool IsLibraryStringType(std::string_view typeName) {
  // Controls, SysUtils, Classes, Graphics and Mask, in every version.
  return OneOf(typeName, {"TCAPTION", "TFILENAME", "TCOMPONENTNAME", "TFONTNAME", "TEDITMASK"});
}

// True for any row in the unit table, whether or not the class is on a palette page.
bool InVclClassTable(std::string_view className) { return FindVclClass(className) != nullptr; }

// For example, "TQuery" finds the DBTABLES row, and CapitalizeWord turns that into "Dbtables".
std::string UnitOfVclClass(std::string_view className) {
  const VclClassEntry* entry = FindVclClass(className);
  return entry ? CapitalizeWord(entry->UnitName) : std::string();
}

// An unknown class falls back to kNotOnPalette and gets "Samples", as does a listed class without
// a page, such as TFORM. "TTimer" gives page 5, which is "System".
std::string PalettePageOfClass(std::string_view className) {
  const VclClassEntry* entry = FindVclClass(className);
  return PalettePageName(entry ? entry->PalettePage : kNotOnPalette);
}

// Example: "DBTABLES" becomes "D" + "btables" = "Dbtables". The empty check comes first, so substr
// is never applied to an empty text.
std::string CapitalizeWord(std::string_view text) {
  if (text.empty()) return {};
  return UpperCase(text.substr(0, 1)) + LowerCase(text.substr(1));
}

// The checks run in a fixed order: boolean, number, TCOLOR by name, char, string, then the class
// table. The first one that matches decides the literal.
std::string DefaultValueLiteral(std::string_view typeName) {
  const std::string upper = UpperCase(typeName);
  if (upper.empty()) return {};
  if (IsBooleanType(upper)) return "False";
  // Every number type of Delphi 1 to 4 takes 0.
  if (IsWholeNumberType(upper) || IsRealNumberType(upper)) return "0";
  if (upper == "TCOLOR") return "clWhite";
  // An empty string literal is no Char constant: Char's zero is #0.
  if (IsCharType(upper)) return "#0";
  if (IsStringType(upper)) return "''";
  // Classes in the unit table, for example "TFont", get "nil". Other unknown types fall through
  // and get an empty result.
  if (InVclClassTable(upper)) return "nil";
  return {};
}

// A property with IN set is always psNone. Fields are tested first because they are also in a
// category list and in the table: "TStringField" gives psObjectManualCreate, "TTable" gives
// psLinkComponent, "TFont" (in the table only) gives psObjectAutoCreate, and an unknown type gives
// psNone.
PropSpecialType DefaultSpecialType(const PropertyDef& prop) {
  if (prop.IN) return psNone;
  const std::string_view type = prop.PropType;
  if (IsFieldClass(type)) return psObjectManualCreate;
  if (IsStandardComponentClass(type)) return psLinkComponent;
  if (InVclClassTable(type)) return psObjectAutoCreate;
  return psNone;
}

}  // namespace tarnholt
