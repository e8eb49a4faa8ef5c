/*
 * Polls the transfer once a frame, posting itself again until a response arrives, then signals
 * completion with the response already set.
 */
#include "framework/Utils/WebRequest.h"

#include "engine/Core/Frame.h"

namespace Velmora::inline Utils {

void WebRequest::PollNextFrame() {
    Frame::Post({this, &WebRequest::Poll});
}

void WebRequest::Poll() {
    response = transfer.Poll();
    response ? completed.Invoke() : PollNextFrame();
}

} // namespace Velmora::inline Utils
