/*
 * Saves a reply's body to disk and lets the write decide whether the request succeeded.
 */
#include "engine/Http.h"

#include "engine/Files.h"

void keepBody(const HttpRequest& request, HttpResponse& response) {
    if (request.saveAs.empty()) return;
    response.succeeded =
        response.succeeded && response.status == kHttpOk && Files::writeWhole(request.saveAs, response.body);
}
