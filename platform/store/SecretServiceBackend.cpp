/*
 * Stores, finds and clears strings through libsecret, each identified by a single name attribute
 * under one schema. An instance comes only from the connect step, which first checks for a session
 * bus and then sends a trial lookup with a time limit. That trial runs asynchronously on a main
 * context of its own so it can be cancelled; the later operations are synchronous calls without a
 * cancellable, so they have no time limit here.
 */
#include "platform/store/SecretServiceBackend.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

namespace store {

// Owns one reference to the schema. Copying is deleted because a second destructor would release
// the same reference again.
struct SecretServiceBackend::Schema {
    explicit Schema(SecretSchema* owned) : schema(owned) {}
    ~Schema() { secret_schema_unref(schema); }
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;
    SecretSchema* schema;
};

namespace {

constexpr const char* kNameAttribute = "name";

bool sessionBusConfigured() {
    // An address that is set but empty counts as not set.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        address != nullptr && address[0] != '\0') {
        return true;
    }
    // Without an address GLib would try the runtime folder's socket and then an X11
    // autolaunch; only the socket is worth waiting for.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The overload with an error code does not throw; a check that fails reads as no socket.
    std::error_code ignored;
    return runtime != nullptr &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

// Shared by the waiting loop and the callback. It lives on the stack of serviceAnswers, so that
// function must not return before finished is set.
struct Probe {
    bool finished = false;
    bool answered = false;
};

void probeFinished(GObject*, GAsyncResult* result, gpointer data) {
    auto* probe = static_cast<Probe*>(data);
    GError* error = nullptr;
    gchar* value = secret_password_lookup_finish(result, &error);
    // The error decides, not the value: a null value without an error means the service replied
    // that it holds nothing under that name. A cancelled lookup also ends here, with an error.
    probe->answered = error == nullptr;
    probe->finished = true;
    g_clear_error(&error);
    secret_password_free(value);
}

// Only requests the cancellation. The lookup then completes through probeFinished, and that is
// what ends the loop.
gboolean probeTimedOut(gpointer data) {
    g_cancellable_cancel(static_cast<GCancellable*>(data));
    return G_SOURCE_REMOVE;
}

// Looks up a name nobody stores, on a private main context, and gives up at the timeout.
bool serviceAnswers(SecretSchema* schema, std::chrono::milliseconds timeout) {
    GMainContext* context = g_main_context_new();
    // The lookup delivers its callback to the context that is the thread's default when it starts,
    // so this push has to come before it.
    g_main_context_push_thread_default(context);
    GCancellable* cancellable = g_cancellable_new();
    GSource* timer = g_timeout_source_new(static_cast<guint>(timeout.count()));
    g_source_set_callback(timer, probeTimedOut, cancellable, nullptr);
    g_source_attach(timer, context);

    Probe probe;
    secret_password_lookup(schema, cancellable, probeFinished, &probe, kNameAttribute,
                           "availability probe", nullptr);
    // TRUE blocks until a source is ready, so the loop does not spin; the timer wakes it if no
    // reply comes.
    while (!probe.finished) {
        g_main_context_iteration(context, TRUE);
    }

    // Destroying detaches a timer that may not have fired yet, and this comes before the release
    // of the cancellable its callback points to. The unref then drops the reference held since
    // creation.
    g_source_destroy(timer);
    g_source_unref(timer);
    g_object_unref(cancellable);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return probe.answered;
}

}  // namespace

std::unique_ptr<SecretServiceBackend> SecretServiceBackend::connect(
    const std::string& schemaName, std::chrono::milliseconds timeout) {
    if (!sessionBusConfigured()) {
        return nullptr;
    }
    auto schema = std::make_unique<Schema>(
        secret_schema_new(schemaName.c_str(), SECRET_SCHEMA_NONE, kNameAttribute,
                          SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr));
    if (!serviceAnswers(schema->schema, timeout)) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SecretServiceBackend>(
        new SecretServiceBackend(std::move(schema), schemaName));
}

SecretServiceBackend::SecretServiceBackend(std::unique_ptr<Schema> schema, std::string label)
    : schema_(std::move(schema)), label_(std::move(label)) {}

SecretServiceBackend::~SecretServiceBackend() = default;

bool SecretServiceBackend::store(const std::string& name, const std::string& value) {
    GError* error = nullptr;
    // With the label "app" and the name "token" the entry is titled "app token". The title is for
    // display; lookups match the name attribute.
    const std::string label = label_ + " " + name;
    const gboolean stored = secret_password_store_sync(
        schema_->schema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
        kNameAttribute, name.c_str(), nullptr);
    g_clear_error(&error);
    return stored == TRUE;
}

std::optional<std::string> SecretServiceBackend::lookup(const std::string& name) {
    GError* error = nullptr;
    gchar* value = secret_password_lookup_sync(schema_->schema, nullptr, &error, kNameAttribute,
                                               name.c_str(), nullptr);
    g_clear_error(&error);
    // Null stands both for nothing stored and for a failed lookup, so callers cannot tell the two
    // apart.
    if (value == nullptr) {
        return std::nullopt;
    }
    // The copy must be made before libsecret's buffer is released on the next line.
    std::string result(value);
    secret_password_free(value);
    return result;
}

bool SecretServiceBackend::clear(const std::string& name) {
    GError* error = nullptr;
    secret_password_clear_sync(schema_->schema, nullptr, &error, kNameAttribute, name.c_str(),
                               nullptr);
    // The boolean result is also false when no entry matched, so success is judged by the error:
    // clearing an absent name succeeds, as it does in the file backend.
    const bool ok = error == nullptr;
    g_clear_error(&error);
    return ok;
}

}  // namespace store
