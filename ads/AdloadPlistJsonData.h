// The start scene's ad configuration loader: checks the connection, fetches
// the configuration document, falls back to the local copy (Json/), applies
// the values to AdConstants half a second later and creates the ad service
// from the template "AdController".
//
// Addresses are settings of the run ("ad-config-url", "internet-check-url",
// set from the command line). With no document address the local copy is
// used at once. Both requests run in the background with time-outs of
// `maxInternetCheckTimer` and `maxJsonLoadTimer` seconds and a size cap; a
// hostile or broken answer only shows in the log, and the ad service is
// created whatever the server does.
//
// It runs once per run: in a start scene loaded again, with the ad service
// already kept alive, it fetches nothing and has the service lead on to
// the menu.
#pragma once

#include <string>

#include "ads/Ads.h"
#include "platform/engine/Component.h"

class AdloadPlistJsonData : public eng::Component {
  HB_COMPONENT(AdloadPlistJsonData)

 public:
  static constexpr std::size_t kMaxDocumentBytes = std::size_t{64} * 1024;

  std::string jsonFile;  // the local document in use
  std::string jsonLink;  // the document address in use
  Ads adsObject;
  std::string androidJsonfile = "Json/androidJson";  // resource path of the local document
  std::string internetCheckLink;
  int maxInternetCheckTimer = 3;
  int maxJsonLoadTimer = 5;
  bool isLocalJson = false;
  bool isInternetAvailable = false;
  bool showLogs = false;

  void Awake() override;
  void Start() override;

  // Reads a document and applies it after 0.5 s (public for tests and the
  // authoring command).
  void ExtractJson(const std::string& text, bool fromServer);

 private:
  void CheckInternet();
  void DownloadDocument();
  void UseLocal(const std::string& why);
  void ApplyValues();
  void Detail(const std::string& line);
  bool parsed_ = false;
};
