#pragma once
// The method bodies of the component unit: the generated AutoInitialize,
// Notification and AutoDestroy, then every item's method. An item without
// code gets its default body first, and keeps it.

#include <string>
#include <string_view>

#include "definition/component_def.h"
#include "platform/line_writer.h"

namespace tarnholt {

// Writes Text as a comment line (PascalComment) unless Text is empty.
void WriteCommentLine(LineWriter& out, std::string_view text);

// From "begin" to "end; { of AutoInitialize }".
void WriteAutoInitialize(LineWriter& out, const ComponentDef& def);
// Notification clears each of the given names when its component goes away.
void WriteNotificationMethod(LineWriter& out, const StringList& notification);
// From "begin" to "end; { of AutoDestroy }".
void WriteAutoDestroy(LineWriter& out, const ComponentDef& def);
// Every method body, in order; Notification is the list the type section built.
void WriteImplementation(LineWriter& out, ComponentDef& def, const StringList& notification, bool fullComments);

// The notice for a newly added item whose object the generated code creates
// and frees; empty when there is nothing to tell. The window shows it.
std::string InformAutoCreatedObject(const ItemDef& item);

}  // namespace tarnholt
