#pragma once

#include "engine/Network/Http.h"
#include "framework/Utils/WebRequestAwaiter.h"

namespace Velmora::inline Utils {

/// An HTTP request that the frame loop carries on, made with `New`. Letting go of it abandons it.
class WebRequest : public Object, public IWebRequestOperation {
public:
    explicit WebRequest(const HttpRequest& request) : transfer(request) { PollNextFrame(); }

    bool IsDone() const override { return response != nullptr; }
    Signal<>& Completed() override { return completed; }

    /// Null until it is done.
    const HttpResponse* Response() const { return response; }

private:
    void PollNextFrame();
    void Poll();

    HttpTransfer transfer;
    const HttpResponse* response = nullptr;
    Signal<> completed;
};

} // namespace Velmora::inline Utils
