-- A demonstration of the song script interface: the receptors sway, the
-- camera leans into the opponent's sections, a sprite of the script's own
-- floats behind the singers, and the HUD reacts to hits and misses.

local swayAmount = 18
local sprite = nil

function start(song)
	print("script for " .. song .. " starting at " .. bpm .. " bpm, step " .. crochet .. " ms")
	sprite = makeSprite("ghost", "ghostSprite", true)
	setActorAlpha(0, sprite)
	setActorX(screenWidth / 2 - 200, sprite)
	setActorY(80, sprite)
	tweenFadeIn(sprite, 0.6, 2, "ghostShown")
	followXOffset = 0
	followYOffset = 0
end

function ghostShown(id)
	tweenPosOut(id, getActorX(id) + 120, 60, 3, "ghostDrifted")
end

function ghostDrifted(id)
	tweenPosIn(id, getActorX(id) - 120, 100, 3, "ghostShown")
end

function update(elapsed)
	-- The player's receptors sway on a slow wave; the opponent's stay put.
	local t = songPos / 1000
	for i = 4, 7 do
		setActorX(_G["defaultStrum" .. i .. "X"] + math.sin(t * 2 + i) * swayAmount, i)
		setActorY(_G["defaultStrum" .. i .. "Y"] + math.cos(t * 2 + i) * swayAmount * 0.4, i)
	end
	cameraAngle = math.sin(t * 0.7) * 1.5
end

function beatHit(beat)
	if beat % 8 == 0 then
		setCamZoom(cameraZoom + 0.03)
		tweenCameraZoomOut(cameraZoom, 0.4, "zoomDone")
	end
	if beat % 16 == 8 then
		for i = 0, 3 do
			tweenAngle(i, getActorAngle(i) + 360, 0.5, "spinDone")
		end
	end
end

function zoomDone(name) end
function spinDone(id) end

function stepHit(step)
	-- Drift the camera a little towards whoever sings.
	if mustHit == 1 then
		followXOffset = 40
	else
		followXOffset = -40
	end
end

function playerTwoSing(lane, position)
	if getHudX() ~= 0 then setHudPosition(0, 0) end
end

function playerOneSing(lane, position)
	setActorScale(1.0, "boyfriend")
end

function playerOneMiss(lane, position)
	tweenHudPos(8, 0, 0.05, "shakeBack")
end

function shakeBack(name)
	tweenHudPos(0, 0, 0.1, "settled")
end

function settled(name) end

function keyPressed(key)
	if key == "up" then
		setActorAngle(getActorAngle("girlfriend") + 2, "girlfriend")
	end
end

function playerOneTurn()
	showOnlyStrums = false
end

function playerTwoTurn()
	strumLine1Visible = true
end
