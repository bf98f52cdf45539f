/*
 * Turns fixed tables of made-up people into the JSON of a social network's answers. The public
 * methods pick a table and have toJson() write it, one object for each person, while append() sets
 * the commas. Texts go in just as they stand, so the tables must hold no quotes or backslashes.
 */
#include "desktop/DemoAccount.h"

#include <span>

#include "app/BuildSettings.h"

namespace {

struct Person {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string avatar;
};

const Person kPlayer = {"1000", "Robin", "Vale", "fox"};

const Person kFriends[] = {
    {"1001", "Maya", "Orlen", "panda"},
    {"1002", "Tomas", "Brill", "tiger"},
    {"1003", "Zoë", "Marsh", "owl"},
};

const Person kInvitable[] = {
    {"invite-1", "Ada", "Fenwick", "frog"},   {"invite-2", "Bruno", "Sallis", "koala"},
    {"invite-3", "Chiara", "Dunn", "panda"},  {"invite-4", "Dev", "Harlow", "tiger"},
    {"invite-5", "Elin", "Roake", "owl"},     {"invite-6", "Felix", "Thorne", "fox"},
    {"invite-7", "Greta", "Lowe", "unicorn"}, {"invite-8", "Hugo", "Paxley", "panda"},
    {"invite-9", "Imani", "Crewe", "koala"},  {"invite-10", "Jonas", "Wick", "owl"},
    {"invite-11", "Kaia", "Mellor", "frog"},  {"invite-12", "Leo", "Ashby", "tiger"},
    {"invite-13", "Mira", "Quill", "fox"},    {"invite-14", "Nils", "Garrow", "unicorn"},
    {"invite-15", "Oona", "Birch", "panda"},  {"invite-16", "Pavel", "Stroud", "koala"},
    {"invite-17", "Rosa", "Tindall", "frog"}, {"invite-18", "Sami", "Voss", "owl"},
};

// An empty list marks the first item, which gets no comma: "a" and then "b" give "a,b".
void append(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ",") + item;
}

std::string toJson(const Person& person) {
    // The avatar "fox" becomes "/pictures/avatar-fox.png" on the backend.
    const std::string picture =
        BuildSettings::current().backendPlainAddress + "/pictures/avatar-" + person.avatar + ".png";
    return R"({"id":")" + person.id + R"(","name":")" + person.firstName + ' ' + person.lastName +
           R"(","first_name":")" + person.firstName + R"(","last_name":")" + person.lastName +
           R"(","picture":{"data":{"url":")" + picture + R"("}}})";
}

std::string toJson(std::span<const Person> people) {
    std::string list;
    for (const Person& person : people) append(list, toJson(person));
    return '[' + list + ']';
}

} // namespace

std::string DemoAccount::profile() {
    return toJson(kPlayer);
}

std::string DemoAccount::friends() {
    return toJson(kFriends);
}

std::string DemoAccount::invitableFriends() {
    // Here the array is wrapped in an object under "data", whereas friends() gives the bare array.
    return R"({"data":)" + toJson(kInvitable) + '}';
}

// The answer follows the table's order, not the list's, and leaves out ids that the table lacks:
// "invite-2;;invite-1;;" gives ["invite-1","invite-2"].
std::string DemoAccount::invited(const std::string& idList) {
    std::string list;
    for (const Person& person : kInvitable) {
        // The closing ";;" is part of the search, or "invite-1" would also be found within
        // "invite-10".
        if (idList.find(person.id + ";;") != std::string::npos) append(list, '"' + person.id + '"');
    }
    return '[' + list + ']';
}
