/*
 * Builds the parts of an answer that several actions share. The balances are echoed from the
 * request's own fields, and a page starts from them before its content is expanded, so a template
 * can show them without its action passing them.
 */
#include "Call.h"

namespace local {

Json Call::wallet() const {
    return Json::Object{{"c", form.integer("bz_amc")},   {"g", form.integer("bz_amg")},
                        {"bp", form.integer("bz_ambp")}, {"b2", form.integer("bz_amb2")},
                        {"b3", form.integer("bz_amb3")}, {"b5", form.integer("bz_amb5")}};
}

Json Call::page(const std::string& name, const Json& variables) const {
    // The level is read from the player, while the balances are what this request reports.
    const Json common = wallet().with({{"playerId", player.id()},
                                       {"appId", form.text("bz_appid")},
                                       {"level", player.number("level")},
                                       {"isLoggedIn", !player.text("social:id").empty()}});
    return Json::Object{{"msgBoxContainer", content.expand(name, common.with(variables))}};
}

Json verdict(const std::string& key, bool isGranted) {
    return Json::Object{{key, isGranted ? "success" : "failed"}};
}

} // namespace local
