/*
 * Runs one HTTP request on curl's multi interface, so that the caller polls instead of waiting.
 * Each Poll advances the transfer; Receive gathers the body as it comes in, and Conclude turns
 * curl's result into the response. From then on the connection is gone and Poll returns the stored
 * response.
 */
#include "engine/Network/Http.h"

#include <curl/curl.h>

namespace Engine {

class HttpTransfer::Connection {
public:
    explicit Connection(const HttpRequest& request) : maxBytes(request.maxResponseBytes) {
        // Curl keeps a pointer to this list without copying it, so it has to outlive the easy
        // handle and is freed last.
        for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // giving up does not wait for a name to be resolved
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Connection::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.body) {
            // The size must be set before the copy is made; otherwise curl would measure the body
            // as a C string and stop at a zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
        } else {
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        }
        curl_multi_add_handle(multi, easy);
    }
    // Curl holds `this` as the target for received bytes, so the object has to stay where it is.
    Connection(const Connection&) = delete;

    ~Connection() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    std::optional<HttpResponse> Advance() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &count); code != CURLM_OK) {
            return HttpResponse{.error = curl_multi_strerror(code)};
        }
        // No message means that the transfer is still under way.
        const CURLMsg* ended = curl_multi_info_read(multi, &count);
        return ended ? std::optional(Conclude(ended->data.result)) : std::nullopt;
    }

private:
    static std::size_t Receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Connection& connection = *static_cast<Connection*>(self);
        // Subtracting cannot wrap, because what was received never exceeds the limit. With a limit
        // of 100 and 90 bytes held, 10 more fit and 11 end the transfer.
        if (count > connection.maxBytes - connection.received.size()) return CURL_WRITEFUNC_ERROR;
        connection.received.append(bytes, count);
        return count;
    }

    HttpResponse Conclude(CURLcode code) {
        using enum HttpResponse::Outcome;
        // Receive refuses bytes only for their length, which is why a write error can be reported
        // this way.
        if (code == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
        if (code != CURLE_OK) {
            return {.outcome = code == CURLE_OPERATION_TIMEDOUT ? TimedOut : Failed, .error = curl_easy_strerror(code)};
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error status such as 404 is still an answer.
        return {.outcome = Answered, .status = static_cast<int>(status), .body = std::move(received)};
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    std::size_t maxBytes;
    std::string received;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : connection(std::make_unique<Connection>(request)) {}
HttpTransfer::~HttpTransfer() = default;

const HttpResponse* HttpTransfer::Poll() {
    if (!response) response = connection->Advance();
    // Frees the curl handles early; the stored response keeps later calls from touching the empty
    // pointer.
    if (response) connection.reset();
    return response ? &*response : nullptr;
}

} // namespace Engine
