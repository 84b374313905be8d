#pragma once

#include "foundation/Bean/BeanJson.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/UploadDrain.h"
#include "foundation/Http/IZqHttp.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "platform/services/Services.h"
#include "platform/store/SaveData.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The unsent results of one mode, kept in the save data under `esKey` until the server has
// accepted them. A record joins the list before it is sent and leaves it only on a confirmed
// success; the list holds one entry per uuid, and a record already waiting or in flight is
// not sent again by an overlapping submit. The list is changed element by element on its
// stored JSON, so an element this build cannot read stays in place instead of being lost by
// a rewrite; an entry that cannot be sent as it is stays too, and is never sent.
template <class T, class K>
class BaseCacheData : public BaseSingletonManager<T> {
  public:
    virtual ~BaseCacheData() = default;

    // The endpoint that uploads K records; none means the list is only kept.
    virtual IZqHttp* GetZqHttp() { return nullptr; }

    // A record whose uuid is already in the list changes nothing.
    void AddNotSubmitBeanList(const K& record) {
        store::SaveData* save = saveData();
        if (save == nullptr) {
            return;
        }
        nlohmann::json list = storedArray(*save, esKey);
        for (const nlohmann::json& entry : list) {
            if (uuidOf(entry) == record.Uuid()) {
                return;
            }
        }
        list.push_back(BeanJson::ToJson(record));
        save->setJson(esKey, list);
    }

    // The readable records of the list, in order; empty when none is stored or the stored
    // value is unreadable.
    std::vector<K> GetNotSubmitBeanList() const {
        const store::SaveData* save = saveData();
        return save != nullptr ? BeanJson::ListFromJson<K>(storedArray(*save, esKey))
                               : std::vector<K>{};
    }

    void RemoveNotSubmitBeanList(const K& record) { removeStored(esKey, {record.Uuid()}); }

    // Uploads every sendable record of the current member and every member-less one, a few
    // at a time; nothing while a confirmed success is still to be written.
    void CacheDataHttpSubmit() {
        const store::SaveData* save = saveData();
        if (GetZqHttp() == nullptr || save == nullptr || !drain_->flush()) {
            return;
        }
        const std::string member = CacheDataUser::Instance().getId();
        for (const nlohmann::json& entry : storedArray(*save, esKey)) {
            K record;
            if (!BeanJson::FromJson(entry, record)) {
                continue;
            }
            const std::string owner = record.MemberId().value_or("");
            if ((owner.empty() || owner == member) && sendable(record, uuidOf(entry))) {
                drain_->enqueue(record.Uuid(), upload(record), {});
            }
        }
    }

    // Queues a new result and sends it at once; the caller hears the upload's outcome while
    // its scene is loaded. Should the app end before the reply, the record is still in the
    // list. A record that cannot be sent, or a queue that cannot record its successes,
    // answers false at once.
    void SubmitRecord(const K& record, actionResult callback) {
        AddNotSubmitBeanList(record);
        if (GetZqHttp() == nullptr) {
            return;
        }
        if (!sendable(record, record.Uuid()) || !drain_->flush()) {
            if (callback) {
                callback(false, "{error:result not sent}");
            }
            return;
        }
        drain_->enqueue(record.Uuid(), upload(record), std::move(callback));
    }

    bool IsInFlight(const std::string& uuid) const { return drain_->inFlight(uuid); }
    const UploadDrain& drain() const { return *drain_; }

    const std::string esKey;

  protected:
    explicit BaseCacheData(std::string key)
        : esKey(key),
          drain_(std::make_shared<UploadDrain>(
              [key](const std::set<std::string>& uuids) { return removeStored(key, uuids); })) {}

    static store::SaveData* saveData() { return platform::Services::current().saveData; }

  private:
    static nlohmann::json storedArray(const store::SaveData& save, const std::string& key) {
        nlohmann::json list = save.getJson(key, nlohmann::json::array());
        return list.is_array() ? list : nlohmann::json::array();
    }

    static std::string uuidOf(const nlohmann::json& entry) {
        const auto id = entry.is_object() ? entry.find("uuid") : entry.end();
        return id != entry.end() && id->is_string() ? id->template get<std::string>() : "";
    }

    // Re-reads the list, so records added while an upload ran stay in it. False when the
    // changed list could not be written.
    static bool removeStored(const std::string& key, const std::set<std::string>& uuids) {
        store::SaveData* save = saveData();
        if (save == nullptr || !save->hasKey(key)) {
            return true;
        }
        nlohmann::json list = storedArray(*save, key);
        nlohmann::json kept = nlohmann::json::array();
        for (nlohmann::json& entry : list) {
            if (const std::string id = uuidOf(entry); id.empty() || !uuids.contains(id)) {
                kept.push_back(std::move(entry));
            }
        }
        return save->setJson(key, kept);
    }

    // An entry without a uuid (as stored: reading one makes it a new uuid) could never be
    // removed, and one the endpoint refuses would be refused at every try: both stay in the
    // list, told once in the log.
    bool sendable(const K& record, const std::string& storedUuid) {
        const std::string reason =
            storedUuid.empty() ? "it has no uuid" : GetZqHttp()->Refusal(record);
        if (reason.empty()) {
            return true;
        }
        if (toldAside_.insert(storedUuid).second) {
            std::fprintf(stderr, "queue %s: a stored result is kept but not sent: %s\n",
                         esKey.c_str(), reason.c_str());
        }
        return false;
    }

    UploadDrain::Start upload(const K& record) {
        return [endpoint = GetZqHttp(), record](UploadDrain::Done done) {
            endpoint->Add(record, std::move(done));
        };
    }

    std::shared_ptr<UploadDrain> drain_;
    std::set<std::string> toldAside_;
};
