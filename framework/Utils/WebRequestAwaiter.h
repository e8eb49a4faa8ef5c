#pragma once

#include "engine/Core/Signal.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {

/// A web request under way. Only an `Object` may implement it.
class IWebRequestOperation {
public:
    virtual bool IsDone() const = 0;

    /// Raised on the main thread when the request has ended, well or badly.
    virtual Signal<>& Completed() = 0;

protected:
    ~IWebRequestOperation() = default;
};

/// Resumes waiting code when a web request has ended, if the waiter still holds it by then.
class WebRequestAwaiter : public Object {
public:
    explicit WebRequestAwaiter(IWebRequestOperation& asyncOp) : ao(asyncOp) {
        asyncOp.Completed().Add(this, &WebRequestAwaiter::OnRequestCompleted);
    }

    bool IsCompleted() const { return ao->IsDone(); }
    void OnCompleted(Delegate<> resume) { continuation = std::move(resume); }

    /// The result is read from the request itself.
    void GetResult() const {}

private:
    void OnRequestCompleted() { continuation(); }

    Ref<IWebRequestOperation> ao;
    Delegate<> continuation;
};

namespace WebRequestExtensions {

inline Ref<WebRequestAwaiter> GetAwaiter(IWebRequestOperation& asyncOp) {
    return New<WebRequestAwaiter>(asyncOp);
}

} // namespace WebRequestExtensions
} // namespace Velmora::inline Utils
