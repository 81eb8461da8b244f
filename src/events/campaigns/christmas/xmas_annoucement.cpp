/*
 * Wires the greeting's close action to the base controller, whose own bindings are made first.
 */
#include "events/campaigns/christmas/xmas_annoucement.h"

#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_COMPONENT(XmasAnnoucement);

void XmasAnnoucement::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind.Action("OnClickClose", &XmasAnnoucement::OnClickClose);
}

}  // namespace pallidora
