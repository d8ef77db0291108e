/*
 * Applies the "Import fields" dialog's OK rule: a field not included always passes, an included
 * one needs a non-empty name that IsIdentifier accepts.
 */
#include "platform/ui.h"

#include "platform/text.h"

namespace tarnholt {

std::string ImportFieldRefusal(const ImportFieldAnswer& answer) {
  if (answer.choice == 2) return {};
  if (answer.name.empty())
    return "You have not entered a name for the field to be given in the component.";
  if (!IsIdentifier(answer.name))
    return "\"" + answer.name +
           "\" cannot be the field's name in the component: a name begins with a letter or "
           "\"_\" and holds only letters, digits and \"_\".";
  return {};
}

}  // namespace tarnholt
