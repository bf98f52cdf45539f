#pragma once

#include <string>

#include "backend/LoadImageQueueStruct.h"
#include "engine/Node.h"

// A picture from the backend's servers. One that is already on disk shows at once; any other is queued for download,
// looked for once a second and faded in.
class RemoteImageNode : public Node {
public:
    using kPriority = LoadImageQueueStruct::kPriority;

    static Ref<RemoteImageNode> create(const std::string& url, const std::string& path, kPriority priority);

    void reloadNewImage(const std::string& newUrl, const std::string& newPath, kPriority priority);

    // Stretches the picture to this size; zero leaves it at its own.
    void setImageSize(Size size);
    // Which point of the picture lies on the node's origin; at first its centre.
    void setImageAnchor(Vec2 anchor);
    // A turning marker until the picture is there.
    void showLoader();

private:
    void initialize(const std::string& newUrl, const std::string& newPath, kPriority priority);
    bool drawIcon(bool immediate);
    void applyImageSize();
    void applyImageAnchor();

    std::string url;
    std::string path;
    Weak<Node> image;
    Weak<Node> marker;
    Size imageSize;
    Vec2 imageAnchor{0.5, 0.5};
};
